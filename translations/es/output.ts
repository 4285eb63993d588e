<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>quillora::ClipboardCommands</name>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please highlight some text first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillora::ExportText</name>
    <message>
        <source>Bible translation used: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillora::OutputCommands</name>
    <message>
        <source>Save the notes of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text File (*.txt);;CSV File (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The notes could not be exported to %1: 

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Printing: 

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save %1 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text File (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Exporting Text: 

%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillora::PagePopup</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change How All Texts Look...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search (Query) for many verses...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find text (Advanced)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find text in your &amp;notes...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillora::PrintPage</name>
    <message>
        <source>Cannot write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer %1 could not print the page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
