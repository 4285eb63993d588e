<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>quillora::BibleEntries</name>
    <message>
        <source>&amp;NIV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;King James (Classic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;RSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Darby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;ASV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAS&amp;V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>King &amp;James (Modern)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Greek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;trong&apos;s Concordance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quillora::SpinButton</name>
    <message>
        <source>Previous verse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next verse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
