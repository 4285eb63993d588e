<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>quillora::BibleMenu</name>
    <message numerus="yes">
        <source>%n note(s) of %1 are now in the new file, each on the verse of its reference.</source>
        <translation>
            <numerusform>%n note of %1 is now in the new file, on the verse of its reference.</numerusform>
            <numerusform>%n notes of %1 are now in the new file, each on the verse of its reference.</numerusform>
        </translation>
    </message>
</context>
</TS>
