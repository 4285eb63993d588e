<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>quillora::QueryMode</name>
    <message>
        <source>The translation file could not be opened.</source>
        <translation>No se pudo abrir el archivo de la traducción.</translation>
    </message>
    <message>
        <source>There were no verses with the attributes you chose.</source>
        <translation>No hay ningún versículo con las características que eligió.</translation>
    </message>
    <message>
        <source>Error in Setting up Query: 

%1</source>
        <translation>Error al preparar la consulta: 

%1</translation>
    </message>
</context>
<context>
    <name>quillora::frmHolyTextFind</name>
    <message>
        <source>&amp;Find First</source>
        <translation>Buscar &amp;primero</translation>
    </message>
    <message>
        <source>FIND FIRST: Search from beginning for text</source>
        <translation>BUSCAR PRIMERO: busca el texto desde el principio</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>FIND NEXT: Search from this point forward</source>
        <translation>BUSCAR SIGUIENTE: busca desde este punto hacia delante</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>Buscar &amp;anterior</translation>
    </message>
    <message>
        <source>FIND PREVIOUS: Search from this point backward</source>
        <translation>BUSCAR ANTERIOR: busca desde este punto hacia atrás</translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation>A&amp;vanzada</translation>
    </message>
    <message>
        <source>QUERY: List only verses matching conditions</source>
        <translation>CONSULTA: muestra solo los versículos que cumplen unas condiciones</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Enter text to look for</source>
        <translation>Escriba el texto que busca</translation>
    </message>
    <message>
        <source>Text %1</source>
        <translation>Texto %1</translation>
    </message>
    <message>
        <source>Joins text %1</source>
        <translation>Une el texto %1</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Libro</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Cualquiera</translation>
    </message>
    <message>
        <source>Error in Finding Text: 

%1</source>
        <translation>Error al buscar el texto: 

%1</translation>
    </message>
    <message>
        <source>Please enter some text to search for.</source>
        <translation>Escriba algún texto que buscar.</translation>
    </message>
    <message>
        <source>There were no verses containing your search criteria.</source>
        <translation>No hay ningún versículo que cumpla sus criterios de búsqueda.</translation>
    </message>
    <message>
        <source>Advanced Find</source>
        <translation>Búsqueda avanzada</translation>
    </message>
</context>
<context>
    <name>quillora::frmIndex</name>
    <message>
        <source>Index of Found Items</source>
        <translation>Índice de los elementos encontrados</translation>
    </message>
    <message>
        <source>Found items</source>
        <translation>Elementos encontrados</translation>
    </message>
    <message>
        <source>Verse text</source>
        <translation>Texto del versículo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Go To &apos;This&apos; Verse</source>
        <translation>Ir a «este» versículo</translation>
    </message>
    <message>
        <source>Double click on item you wish to see. Choose the TOOLS|OPTIONS menu to change preferences.</source>
        <translation>Haga doble clic en el elemento que desea ver. Elija el menú HERRAMIENTAS|OPCIONES para cambiar las preferencias.</translation>
    </message>
    <message>
        <source>Now building index</source>
        <translation>Creando el índice</translation>
    </message>
    <message>
        <source>Adding Item: %1</source>
        <translation>Añadiendo el elemento: %1</translation>
    </message>
    <message>
        <source>There was a problem creating the Index.</source>
        <translation>Hubo un problema al crear el índice.</translation>
    </message>
    <message>
        <source>Please click on the verse you would like to go to first.</source>
        <translation>Haga clic primero en el versículo al que desea ir.</translation>
    </message>
    <message>
        <source>The verse is no longer in the open translation.</source>
        <translation>El versículo ya no está en la traducción abierta.</translation>
    </message>
    <message>
        <source>Error in Getting Index Item: 

%1</source>
        <translation>Error al obtener el elemento del índice: 

%1</translation>
    </message>
</context>
<context>
    <name>quillora::frmNoteSearch</name>
    <message>
        <source>Search Notes</source>
        <translation>Buscar en las notas</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Find &amp;First</source>
        <translation>Buscar &amp;primero</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>Buscar &amp;anterior</translation>
    </message>
    <message>
        <source>No more notes contain the text: 

%1</source>
        <translation>Ninguna otra nota contiene el texto: 

%1</translation>
    </message>
    <message>
        <source>Error in Note Search: 

%1</source>
        <translation>Error al buscar en las notas: 

%1</translation>
    </message>
</context>
<context>
    <name>quillora::frmQuery</name>
    <message>
        <source>Query Bible to view only certain verses</source>
        <translation>Consultar la Biblia para ver solo ciertos versículos</translation>
    </message>
    <message>
        <source>Choose the the scope of your Query</source>
        <translation>Elija el alcance de su consulta</translation>
    </message>
    <message>
        <source>Book(s) to search through</source>
        <translation>Libro(s) en los que buscar</translation>
    </message>
    <message>
        <source>Enter text(s) to search for</source>
        <translation>Escriba el texto o los textos que buscar</translation>
    </message>
    <message>
        <source>Text %1</source>
        <translation>Texto %1</translation>
    </message>
    <message>
        <source>Between text %1 and %2</source>
        <translation>Entre el texto %1 y el %2</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>O</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Starts the search</source>
        <translation>Inicia la búsqueda</translation>
    </message>
    <message>
        <source>Clear &amp;Form</source>
        <translation>&amp;Limpiar el formulario</translation>
    </message>
    <message>
        <source>Clears all text from this form</source>
        <translation>Borra todo el texto de este formulario</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancels search</source>
        <translation>Cancela la búsqueda</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Advanced search techniques for selected texts</source>
        <translation>Técnicas de búsqueda avanzada para los textos elegidos</translation>
    </message>
    <message>
        <source>What&apos;s a Query? Simply put, when you specify what to look for, Quillora will only then list those verses that match your conditions. You may want to make an Index of these pages. To do this, press the OK button, then from the TOOLS menu choose INDEX.  To get all the verses back, just press the UNQUERY button.</source>
        <translation>¿Qué es una consulta? Dicho de forma sencilla: cuando usted indica qué buscar, Quillora muestra solo los versículos que cumplen sus condiciones. Quizá desee crear un índice de estas páginas. Para ello, pulse el botón ACEPTAR y después, en el menú HERRAMIENTAS, elija CREAR ÍNDICE.  Para recuperar todos los versículos, basta con pulsar el botón ANULAR LA CONSULTA.</translation>
    </message>
    <message>
        <source>Search current Database</source>
        <translation>Buscar en la base de datos actual</translation>
    </message>
    <message>
        <source>Entire Bible</source>
        <translation>Toda la Biblia</translation>
    </message>
    <message>
        <source>Only New Testament</source>
        <translation>Solo el Nuevo Testamento</translation>
    </message>
    <message>
        <source>Only Old Testament</source>
        <translation>Solo el Antiguo Testamento</translation>
    </message>
    <message>
        <source>All Books (New)</source>
        <translation>Todos los libros (Nuevo)</translation>
    </message>
    <message>
        <source>All Books (Old)</source>
        <translation>Todos los libros (Antiguo)</translation>
    </message>
    <message>
        <source>All Books (Both)</source>
        <translation>Todos los libros (ambos)</translation>
    </message>
    <message>
        <source>Chooses which texts to search through</source>
        <translation>Elige en qué textos buscar</translation>
    </message>
    <message>
        <source>Please enter some text to look for in at least the first text box.</source>
        <translation>Escriba el texto que buscar al menos en el primer cuadro de texto.</translation>
    </message>
    <message>
        <source>Setting up Query</source>
        <translation>Preparando la consulta</translation>
    </message>
    <message>
        <source>Doing the Search</source>
        <translation>Realizando la búsqueda</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Error in Displaying Query: 

%1</source>
        <translation>Error al mostrar la consulta: 

%1</translation>
    </message>
    <message>
        <source>Enter the text here to search for</source>
        <translation>Escriba aquí el texto que buscar</translation>
    </message>
</context>
</TS>
