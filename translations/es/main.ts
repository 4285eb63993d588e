<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>quillora::BibleMenu</name>
    <message>
        <source>The new file could not take its place: %1</source>
        <translation>El archivo nuevo no pudo ocupar su lugar: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) of %1 are now in the new file, each on the verse of its reference.</source>
        <translation>
            <numerusform>%n nota de %1 está ahora en el archivo nuevo, en el versículo de su referencia.</numerusform>
            <numerusform>%n notas de %1 están ahora en el archivo nuevo, cada una en el versículo de su referencia.</numerusform>
        </translation>
    </message>
    <message>
        <source>

The new file lacks these verses; their notes went to the verse before:
%1</source>
        <translation>

Al archivo nuevo le faltan estos versículos; sus notas pasaron al versículo anterior:
%1</translation>
    </message>
    <message>
        <source>The notes could not be carried into the new file: %1

They are kept in %2.</source>
        <translation>No se pudieron trasladar las notas al archivo nuevo: %1

Se conservan en %2.</translation>
    </message>
</context>
<context>
    <name>quillora::BookmarkMenu</name>
    <message>
        <source>&amp;Add Bookmark</source>
        <translation>&amp;Añadir marcador</translation>
    </message>
    <message>
        <source>&amp;Edit/View/Delete Bookmarks</source>
        <translation>&amp;Editar/ver/eliminar marcadores</translation>
    </message>
</context>
<context>
    <name>quillora::CommandBar</name>
    <message>
        <source>A&amp;dvanced Search...</source>
        <translation>Búsqueda a&amp;vanzada...</translation>
    </message>
    <message>
        <source>&amp;Search (Query) for many pages...</source>
        <translation>&amp;Buscar (consulta) en muchas páginas...</translation>
    </message>
    <message>
        <source>Find P&amp;revious</source>
        <translation>Buscar &amp;anterior</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>Show &amp;All Adjacent Pages</source>
        <translation>&amp;Mostrar todas las páginas contiguas</translation>
    </message>
    <message>
        <source>Find text in your &amp;notes...</source>
        <translation>Buscar texto en sus &amp;notas...</translation>
    </message>
    <message>
        <source>Make &amp;Index...</source>
        <translation>&amp;Crear índice...</translation>
    </message>
    <message>
        <source>Compare Two &amp;Bibles</source>
        <translation>Comparar dos &amp;Biblias</translation>
    </message>
</context>
<context>
    <name>quillora::Finder</name>
    <message>
        <source>Please enter some text to look for.</source>
        <translation>Escriba el texto que desea buscar.</translation>
    </message>
    <message>
        <source>Searching for %1</source>
        <translation>Buscando %1</translation>
    </message>
    <message>
        <source>Error in Finding Text: 

%1</source>
        <translation>Error al buscar el texto: 

%1</translation>
    </message>
    <message>
        <source>After the current verse no other contained the text: 
%1</source>
        <translation>Después del versículo actual ningún otro contiene el texto: 
%1</translation>
    </message>
    <message>
        <source>Prior to the current verse no other contained the text: 
%1</source>
        <translation>Antes del versículo actual ningún otro contiene el texto: 
%1</translation>
    </message>
</context>
<context>
    <name>quillora::HelpMenu</name>
    <message>
        <source>Quick &amp;Help</source>
        <translation>Ayuda &amp;rápida</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Quick Key Listing</source>
        <translation>&amp;Lista rápida de teclas</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de Quillora</translation>
    </message>
</context>
<context>
    <name>quillora::KeyboardCommands</name>
    <message>
        <source>&amp;Go to Reference...</source>
        <translation>&amp;Ir a la referencia...</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Find &amp;Text</source>
        <translation>Buscar &amp;texto</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Text &amp;Larger</source>
        <translation>&amp;Aumentar el texto</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation>Ctrl+=</translation>
    </message>
    <message>
        <source>Text &amp;Smaller</source>
        <translation>&amp;Reducir el texto</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Text at Stored Si&amp;ze</source>
        <translation>Texto al &amp;tamaño guardado</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
</context>
<context>
    <name>quillora::Navigation</name>
    <message>
        <source>Feature unavailable while in a Query. Simply press the UnQuery button.</source>
        <translation>Esta función no está disponible durante una consulta. Para salir de ella, basta con pulsar el botón «Anular la consulta».</translation>
    </message>
    <message>
        <source>In a query you can&apos;t use this control. Instead use the big black arrows on top. To turn off the query, choose the button seventh from the left.</source>
        <translation>Durante una consulta no puede usar este control. Use en su lugar las grandes flechas negras de arriba. Para anular la consulta, elija el séptimo botón empezando por la izquierda.</translation>
    </message>
    <message>
        <source>There are no more verses</source>
        <translation>No hay más versículos</translation>
    </message>
    <message>
        <source>You are at the beginning</source>
        <translation>Está al principio</translation>
    </message>
    <message>
        <source>Go to Book</source>
        <translation>Ir al libro</translation>
    </message>
    <message>
        <source>Go to Chapter</source>
        <translation>Ir al capítulo</translation>
    </message>
    <message>
        <source>Go to Verse</source>
        <translation>Ir al versículo</translation>
    </message>
    <message>
        <source>View Testament</source>
        <translation>Ver testamento</translation>
    </message>
</context>
<context>
    <name>quillora::NotePane</name>
    <message>
        <source>The note of %1 could not be stored; leave it anyway?</source>
        <translation>No se pudo guardar la nota de %1. ¿Desea abandonarla de todos modos?</translation>
    </message>
    <message>
        <source>No verse is shown, so there is no note to write.</source>
        <translation>No se muestra ningún versículo, así que no hay nota que escribir.</translation>
    </message>
    <message>
        <source>The note stays here and is stored once the file can be written.</source>
        <translation>La nota permanece aquí y se guardará en cuanto se pueda escribir en el archivo.</translation>
    </message>
    <message>
        <source>Error in Saving Note: %1 %2</source>
        <translation>Error al guardar la nota: %1 %2</translation>
    </message>
    <message>
        <source>The note of %1 was changed elsewhere since it was shown here. What you typed here was added after the note now in the file, so nothing is lost.</source>
        <translation>La nota de %1 se cambió en otro lugar después de mostrarse aquí. Lo que usted escribió aquí se añadió detrás de la nota que hay ahora en el archivo, así que no se pierde nada.</translation>
    </message>
    <message>
        <source>Your note for: %1</source>
        <translation>Su nota para: %1</translation>
    </message>
    <message>
        <source>The note keeps changing in the file.</source>
        <translation>La nota no deja de cambiar en el archivo.</translation>
    </message>
</context>
<context>
    <name>quillora::PageView</name>
    <message>
        <source>Quillora %1 [%2]</source>
        <translation>Quillora %1 [%2]</translation>
    </message>
</context>
<context>
    <name>quillora::frmMain</name>
    <message>
        <source>Export &amp;Notes...</source>
        <translation>Exportar &amp;notas...</translation>
    </message>
    <message>
        <source>Add &amp;Translation...</source>
        <translation>Añadir trad&amp;ucción...</translation>
    </message>
    <message>
        <source>Tool panel</source>
        <translation>Panel de herramientas</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Search study notes</source>
        <translation>Buscar en las notas de estudio</translation>
    </message>
    <message>
        <source>Advanced search</source>
        <translation>Búsqueda avanzada</translation>
    </message>
    <message>
        <source>Query pages</source>
        <translation>Consultar páginas</translation>
    </message>
    <message>
        <source>UnQuery pages</source>
        <translation>Anular la consulta</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Buscar anterior</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Texto que buscar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Testament</source>
        <translation>Testamento</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Antiguo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Libro</translation>
    </message>
    <message>
        <source>Chapter</source>
        <translation>Capítulo</translation>
    </message>
    <message>
        <source>Verse</source>
        <translation>Versículo</translation>
    </message>
    <message>
        <source>View Testament</source>
        <translation>Ver testamento</translation>
    </message>
    <message>
        <source>Go to Book</source>
        <translation>Ir al libro</translation>
    </message>
    <message>
        <source>Go to Chapter</source>
        <translation>Ir al capítulo</translation>
    </message>
    <message>
        <source>Go to Verse</source>
        <translation>Ir al versículo</translation>
    </message>
    <message>
        <source>Page text</source>
        <translation>Texto de la página</translation>
    </message>
    <message>
        <source>Splitter between page and note</source>
        <translation>Separador entre la página y la nota</translation>
    </message>
    <message>
        <source>Study note</source>
        <translation>Nota de estudio</translation>
    </message>
    <message>
        <source>Next or previous verse</source>
        <translation>Versículo siguiente o anterior</translation>
    </message>
    <message>
        <source>Book scroll bar</source>
        <translation>Barra de desplazamiento por libros</translation>
    </message>
    <message>
        <source>Book under the thumb</source>
        <translation>Libro bajo el cuadro de desplazamiento</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Export to Text File...</source>
        <translation>&amp;Exportar a archivo de texto...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Main Text Font/Color...</source>
        <translation>Fuente y color del texto &amp;principal...</translation>
    </message>
    <message>
        <source>&amp;Note Text Font/Color...</source>
        <translation>Fuente y color del texto de las &amp;notas...</translation>
    </message>
    <message>
        <source>&amp;Query Text Font Colors...</source>
        <translation>Colores de fuente del texto de &amp;consulta...</translation>
    </message>
    <message>
        <source>&amp;General Output Settings...</source>
        <translation>Ajustes &amp;generales de salida...</translation>
    </message>
    <message>
        <source>&amp;Favorite Bookmarks</source>
        <translation>&amp;Marcadores favoritos</translation>
    </message>
    <message>
        <source>&amp;Change Bible</source>
        <translation>&amp;Cambiar Biblia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Assigning Settings</source>
        <translation>Aplicando la configuración</translation>
    </message>
    <message>
        <source>Loading Databases</source>
        <translation>Cargando las bases de datos</translation>
    </message>
    <message>
        <source>Assigning Values</source>
        <translation>Asignando valores</translation>
    </message>
    <message>
        <source>Creating Screen</source>
        <translation>Creando la pantalla</translation>
    </message>
</context>
</TS>
