<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>quillora::data</name>
    <message>
        <source>at the end</source>
        <translation>al final</translation>
    </message>
    <message>
        <source>at character %1</source>
        <translation>en el carácter %1</translation>
    </message>
    <message>
        <source>Syntax error in %1 &apos;%2&apos;: %3 %4.</source>
        <translation>Error de sintaxis en %1 &apos;%2&apos;: %3 %4.</translation>
    </message>
    <message>
        <source>the end</source>
        <translation>el final</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>&apos;%1&apos;</translation>
    </message>
    <message>
        <source>unmatched &apos;)&apos;</source>
        <translation>&apos;)&apos; sin su &apos;(&apos; correspondiente</translation>
    </message>
    <message>
        <source>expected AND, OR or the end, found %1</source>
        <translation>se esperaba AND, OR o el final, pero se encontró %1</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <translation>se esperaba %1, pero se encontró %2</translation>
    </message>
    <message>
        <source>expected &apos;*&apos; after SELECT (only SELECT * is supported), found %1</source>
        <translation>se esperaba &apos;*&apos; tras SELECT (solo se admite SELECT *), pero se encontró %1</translation>
    </message>
    <message>
        <source>the condition is nested too deeply</source>
        <translation>la condición tiene demasiados niveles de paréntesis</translation>
    </message>
    <message>
        <source>the &apos;(&apos; at character %1 is not closed</source>
        <translation>el &apos;(&apos; del carácter %1 no está cerrado</translation>
    </message>
    <message>
        <source>expected &apos;)&apos;, AND or OR, found %1</source>
        <translation>se esperaba &apos;)&apos;, AND u OR, pero se encontró %1</translation>
    </message>
    <message>
        <source>the condition has too many parts (at most %1 comparisons)</source>
        <translation>la condición tiene demasiadas partes (como máximo %1 comparaciones)</translation>
    </message>
    <message>
        <source>expected a field name, found %1</source>
        <translation>se esperaba el nombre de un campo, pero se encontró %1</translation>
    </message>
    <message>
        <source>unknown field %1 (the fields are ID, book, chapter, verse, body and note)</source>
        <translation>campo desconocido %1 (los campos son ID, book, chapter, verse, body y note)</translation>
    </message>
    <message>
        <source>the text field &apos;%1&apos; can only be matched with LIKE or NOT LIKE and a quoted pattern, found %2</source>
        <translation>el campo de texto &apos;%1&apos; solo puede compararse con LIKE o NOT LIKE y un patrón entre comillas, pero se encontró %2</translation>
    </message>
    <message>
        <source>expected LIKE after &apos;%1&apos;, found %2</source>
        <translation>se esperaba LIKE tras &apos;%1&apos;, pero se encontró %2</translation>
    </message>
    <message>
        <source>the text field &apos;%1&apos; cannot be compared with a number; expected a quoted pattern, found %2</source>
        <translation>el campo de texto &apos;%1&apos; no puede compararse con un número; se esperaba un patrón entre comillas, pero se encontró %2</translation>
    </message>
    <message>
        <source>expected a quoted pattern after LIKE, found %1</source>
        <translation>se esperaba un patrón entre comillas tras LIKE, pero se encontró %1</translation>
    </message>
    <message>
        <source>the number field &apos;%1&apos; is compared with =, &lt;, &gt;, &lt;=, &gt;= or &lt;&gt; and a number, not with LIKE</source>
        <translation>el campo numérico &apos;%1&apos; se compara con =, &lt;, &gt;, &lt;=, &gt;= o &lt;&gt; y un número, no con LIKE</translation>
    </message>
    <message>
        <source>expected =, &lt;, &gt;, &lt;=, &gt;= or &lt;&gt; after &apos;%1&apos;, found %2</source>
        <translation>se esperaba =, &lt;, &gt;, &lt;=, &gt;= o &lt;&gt; tras &apos;%1&apos;, pero se encontró %2</translation>
    </message>
    <message>
        <source>the number field &apos;%1&apos; cannot be compared with a text; expected a number, found %2</source>
        <translation>el campo numérico &apos;%1&apos; no puede compararse con un texto; se esperaba un número, pero se encontró %2</translation>
    </message>
    <message>
        <source>expected a number after %1, found %2</source>
        <translation>se esperaba un número tras %1, pero se encontró %2</translation>
    </message>
    <message>
        <source>the number %1 is out of range</source>
        <translation>el número %1 está fuera del intervalo admitido</translation>
    </message>
    <message>
        <source>&apos;;&apos; may only end the text</source>
        <translation>&apos;;&apos; solo puede ir al final del texto</translation>
    </message>
    <message>
        <source>malformed number &apos;%1&apos;</source>
        <translation>número mal formado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the text beginning with %1 is not closed</source>
        <translation>el texto que empieza por %1 no está cerrado</translation>
    </message>
    <message>
        <source>unexpected character &apos;%1&apos;</source>
        <translation>carácter inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>criteria</source>
        <translation>el criterio</translation>
    </message>
    <message>
        <source>the criteria is empty: expected a condition</source>
        <translation>el criterio está vacío: se esperaba una condición</translation>
    </message>
    <message>
        <source>SQL statement</source>
        <translation>la instrucción SQL</translation>
    </message>
    <message>
        <source>the table tblMain</source>
        <translation>la tabla tblMain</translation>
    </message>
    <message>
        <source>expected a condition after WHERE</source>
        <translation>se esperaba una condición tras WHERE</translation>
    </message>
    <message>
        <source>Could not register LIKE: %1</source>
        <translation>No se pudo registrar LIKE: %1</translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation>No hay ningún registro actual.</translation>
    </message>
    <message>
        <source>Item not found in this collection: there is no field %1 (the fields are 0 to 5).</source>
        <translation>No se encontró el elemento en esta colección: no existe el campo %1 (los campos van del 0 al 5).</translation>
    </message>
    <message>
        <source>Invalid use of Null.</source>
        <translation>Uso no válido de Null.</translation>
    </message>
    <message>
        <source>The workspace is closed.</source>
        <translation>El espacio de trabajo está cerrado.</translation>
    </message>
    <message>
        <source>The database is closed.</source>
        <translation>La base de datos está cerrada.</translation>
    </message>
    <message>
        <source>The record set is closed.</source>
        <translation>El conjunto de registros está cerrado.</translation>
    </message>
    <message>
        <source>Operation is not supported for this type of object: a dynaset has no index.</source>
        <translation>Operación no admitida para este tipo de objeto: un dynaset no tiene índice.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an index of tblMain in &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; no es un índice de tblMain en &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Seek supports the comparisons =, &lt;, &lt;=, &gt; and &gt;=, not &apos;%1&apos;.</source>
        <translation>Seek admite las comparaciones =, &lt;, &lt;=, &gt; y &gt;=, no &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Operation is not supported for this type of object: seek needs a table with its index set.</source>
        <translation>Operación no admitida para este tipo de objeto: seek necesita una tabla con su índice establecido.</translation>
    </message>
    <message>
        <source>Operation is not supported for this type of object: finds need a dynaset.</source>
        <translation>Operación no admitida para este tipo de objeto: las búsquedas necesitan un dynaset.</translation>
    </message>
    <message>
        <source>Field &apos;%1&apos; cannot be updated: only the note (field 5) may be assigned.</source>
        <translation>El campo &apos;%1&apos; no se puede actualizar: solo se puede asignar la nota (campo 5).</translation>
    </message>
    <message>
        <source>Update or CancelUpdate without AddNew or Edit.</source>
        <translation>Update o CancelUpdate sin AddNew ni Edit.</translation>
    </message>
    <message>
        <source>it ends inside its header</source>
        <translation>termina dentro de su cabecera</translation>
    </message>
    <message>
        <source>it does not begin as a database file begins</source>
        <translation>no empieza como empieza un archivo de base de datos</translation>
    </message>
    <message>
        <source>its header gives a page size of %1 bytes</source>
        <translation>su cabecera indica un tamaño de página de %1 bytes</translation>
    </message>
    <message>
        <source>its header gives the format versions %1 and %2</source>
        <translation>su cabecera indica las versiones de formato %1 y %2</translation>
    </message>
    <message>
        <source>its header gives other shares of a page than 64, 32 and 32</source>
        <translation>su cabecera indica un reparto de la página distinto de 64, 32 y 32</translation>
    </message>
    <message>
        <source>its header reserves %1 bytes of every page</source>
        <translation>su cabecera reserva %1 bytes de cada página</translation>
    </message>
    <message>
        <source>its header holds bytes where none may stand</source>
        <translation>su cabecera contiene bytes donde no puede haber ninguno</translation>
    </message>
    <message>
        <source>its header gives the schema format %1</source>
        <translation>su cabecera indica el formato de esquema %1</translation>
    </message>
    <message>
        <source>its header gives the text encoding %1</source>
        <translation>su cabecera indica la codificación de texto %1</translation>
    </message>
    <message>
        <source>its size is not a whole number of its pages</source>
        <translation>su tamaño no es un número entero de páginas</translation>
    </message>
    <message>
        <source>its header gives %1 pages, but the file holds %2</source>
        <translation>su cabecera indica %1 páginas, pero el archivo contiene %2</translation>
    </message>
    <message>
        <source>its header gives free pages the file does not hold</source>
        <translation>su cabecera indica páginas libres que el archivo no contiene</translation>
    </message>
    <message>
        <source>&apos;%1&apos; and &apos;%2&apos; are the same file: its notes are there already.</source>
        <translation>&apos;%1&apos; y &apos;%2&apos; son el mismo archivo: sus notas ya están en él.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; may not be written, so no note was carried into it.</source>
        <translation>No se puede escribir en el archivo &apos;%1&apos;, así que no se ha pasado ninguna nota a él.</translation>
    </message>
    <message>
        <source>%1 No note was carried into it.</source>
        <translation>%1 No se ha pasado ninguna nota a él.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds no verse to carry notes into.</source>
        <translation>El archivo &apos;%1&apos; no contiene ningún versículo al que pasar las notas.</translation>
    </message>
    <message>
        <source>The notes of &apos;%1&apos; kept changing while they were carried; none was.</source>
        <translation>Las notas de &apos;%1&apos; siguieron cambiando mientras se pasaban; no se ha pasado ninguna.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Cannot make a file in the folder of %1</source>
        <translation>No se puede crear un archivo en la carpeta de %1</translation>
    </message>
    <message>
        <source>%1 already exists; it is not overwritten.</source>
        <translation>%1 ya existe; no se sobrescribe.</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>Cannot put the file in place as %1</source>
        <translation>No se puede poner el archivo en su sitio como %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name.</source>
        <translation>«%1» no es un nombre de archivo.</translation>
    </message>
    <message>
        <source>Cannot update. Database or object is read-only. (%1: %2)</source>
        <translation>No se puede actualizar. La base de datos o el objeto es de solo lectura. (%1: %2)</translation>
    </message>
    <message>
        <source>%1: the file is not a database or is damaged (%2)</source>
        <translation>%1: el archivo no es una base de datos o está dañado (%2)</translation>
    </message>
    <message>
        <source>Could not open &apos;%1&apos;</source>
        <translation>No se pudo abrir &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Could not prepare &apos;%1&apos;</source>
        <translation>No se pudo preparar &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Could not run &apos;%1&apos;</source>
        <translation>No se pudo ejecutar &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Could not bind a number</source>
        <translation>No se pudo vincular un número</translation>
    </message>
    <message>
        <source>Could not bind a text</source>
        <translation>No se pudo vincular un texto</translation>
    </message>
    <message>
        <source>Could not bind a null</source>
        <translation>No se pudo vincular un valor nulo</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; was written over by another program while it was open, %2</source>
        <translation>Otro programa sobrescribió el archivo de base de datos &apos;%1&apos; mientras estaba abierto, %2</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds the ID %2 in more than one verse record, so a note could not be stored in its own verse alone.</source>
        <translation>El archivo &apos;%1&apos; contiene el ID %2 en más de un registro de versículo, así que una nota no podría guardarse solo en su propio versículo.</translation>
    </message>
    <message>
        <source>Could not find the database file: the file name is empty.</source>
        <translation>No se encontró el archivo de base de datos: el nombre del archivo está vacío.</translation>
    </message>
    <message>
        <source>Could not find the database file &apos;%1&apos; (%2).</source>
        <translation>No se encontró el archivo de base de datos &apos;%1&apos; (%2).</translation>
    </message>
    <message>
        <source>Could not find the database file &apos;%1&apos;: it is a folder, not a file.</source>
        <translation>No se encontró el archivo de base de datos &apos;%1&apos;: es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is not a database: it is not a regular file.</source>
        <translation>El archivo &apos;%1&apos; no es una base de datos: no es un archivo normal.</translation>
    </message>
    <message>
        <source>Could not open the database file &apos;%1&apos; (%2).</source>
        <translation>No se pudo abrir el archivo de base de datos &apos;%1&apos; (%2).</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is damaged: %2.</source>
        <translation>El archivo &apos;%1&apos; está dañado: %2.</translation>
    </message>
    <message>
        <source>Could not open the database file &apos;%1&apos;: %2</source>
        <translation>No se pudo abrir el archivo de base de datos &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>so it could not be read.</source>
        <translation>así que no se pudo leer.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is not a database (%2).</source>
        <translation>El archivo &apos;%1&apos; no es una base de datos (%2).</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; is no longer there, so the note could not be saved in it.</source>
        <translation>El archivo de base de datos &apos;%1&apos; ya no está, así que no se pudo guardar la nota en él.</translation>
    </message>
    <message>
        <source>so the note could not be saved in it.</source>
        <translation>así que no se pudo guardar la nota en él.</translation>
    </message>
    <message>
        <source>The verse record with ID %1 is no longer in &apos;%2&apos;.</source>
        <translation>El registro de versículo con ID %1 ya no está en &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>%1 Notes cannot be saved in it.</source>
        <translation>%1 No se pueden guardar notas en él.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is damaged: SQLite&apos;s check of its pages found &quot;%2&quot;.</source>
        <translation>El archivo &apos;%1&apos; está dañado: la comprobación de sus páginas hecha por SQLite encontró «%2».</translation>
    </message>
    <message>
        <source>The table &apos;tblMain&apos; is not in the database file &apos;%1&apos;.</source>
        <translation>La tabla &apos;tblMain&apos; no está en el archivo de base de datos &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; is not in the table tblMain of the database file &apos;%2&apos;.</source>
        <translation>El campo &apos;%1&apos; no está en la tabla tblMain del archivo de base de datos &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is not a database or is damaged: %2</source>
        <translation>El archivo &apos;%1&apos; no es una base de datos o está dañado: %2</translation>
    </message>
    <message>
        <source>%1 (file &apos;%2&apos;)</source>
        <translation>%1 (archivo &apos;%2&apos;)</translation>
    </message>
    <message>
        <source>tblMain has too many rows</source>
        <translation>tblMain tiene demasiadas filas</translation>
    </message>
</context>
</TS>
