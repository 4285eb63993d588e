<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
</context>
</TS>
