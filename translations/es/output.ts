<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>quillora::ClipboardCommands</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Please highlight some text first.</source>
        <translation>Seleccione primero algún texto.</translation>
    </message>
</context>
<context>
    <name>quillora::ExportText</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Bible translation used: %1</source>
        <translation>Traducción de la Biblia utilizada: %1</translation>
    </message>
</context>
<context>
    <name>quillora::OutputCommands</name>
    <message>
        <source>Save the notes of %1</source>
        <translation>Guardar las notas de %1</translation>
    </message>
    <message>
        <source>Text File (*.txt);;CSV File (*.csv)</source>
        <translation>Archivo de texto (*.txt);;Archivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>The notes could not be exported to %1: 

%2</source>
        <translation>No se pudieron exportar las notas a %1: 

%2</translation>
    </message>
    <message>
        <source>Error in Printing: 

%1</source>
        <translation>Error al imprimir: 

%1</translation>
    </message>
    <message>
        <source>Save %1 text</source>
        <translation>Guardar el texto de %1</translation>
    </message>
    <message>
        <source>Text File (*.txt)</source>
        <translation>Archivo de texto (*.txt)</translation>
    </message>
    <message>
        <source>Error in Exporting Text: 

%1</source>
        <translation>Error al exportar el texto: 

%1</translation>
    </message>
</context>
<context>
    <name>quillora::PagePopup</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Change How All Texts Look...</source>
        <translation>Cambiar el aspecto de todos los textos...</translation>
    </message>
    <message>
        <source>&amp;Search (Query) for many verses...</source>
        <translation>&amp;Buscar (consulta) en muchos versículos...</translation>
    </message>
    <message>
        <source>&amp;Find text (Advanced)...</source>
        <translation>Buscar &amp;texto (avanzado)...</translation>
    </message>
    <message>
        <source>Find text in your &amp;notes...</source>
        <translation>Buscar texto en sus &amp;notas...</translation>
    </message>
</context>
<context>
    <name>quillora::PrintPage</name>
    <message>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>The printer %1 could not print the page.</source>
        <translation>La impresora %1 no pudo imprimir la página.</translation>
    </message>
</context>
</TS>
