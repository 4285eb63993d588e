<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>quillora::BibleMenu</name>
    <message>
        <source>The new file could not take its place: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) of %1 are now in the new file, each on the verse of its reference.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>

The new file lacks these verses; their notes went to the verse before:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The notes could not be carried into the new file: %1

They are kept in %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillora::CommandBar</name>
    <message>
        <source>A&amp;dvanced Search...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillora::HelpMenu</name>
    <message>
        <source>Quick &amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillora::KeyboardCommands</name>
    <message>
        <source>&amp;Go to Reference...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text &amp;Larger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text &amp;Smaller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text at Stored Si&amp;ze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillora::NotePane</name>
    <message>
        <source>The note of %1 could not be stored; leave it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No verse is shown, so there is no note to write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note stays here and is stored once the file can be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Saving Note: %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note of %1 was changed elsewhere since it was shown here. What you typed here was added after the note now in the file, so nothing is lost.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillora::frmMain</name>
    <message>
        <source>Export &amp;Notes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Translation...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
