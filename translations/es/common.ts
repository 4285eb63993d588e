<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>quillora::BibleEntries</name>
    <message>
        <source>&amp;NIV</source>
        <translation>&amp;NIV</translation>
    </message>
    <message>
        <source>&amp;King James (Classic)</source>
        <translation>&amp;King James (clásica)</translation>
    </message>
    <message>
        <source>&amp;RSV</source>
        <translation>&amp;RSV</translation>
    </message>
    <message>
        <source>&amp;Darby</source>
        <translation>&amp;Darby</translation>
    </message>
    <message>
        <source>&amp;ASV</source>
        <translation>&amp;ASV</translation>
    </message>
    <message>
        <source>NAS&amp;V</source>
        <translation>NAS&amp;V</translation>
    </message>
    <message>
        <source>King &amp;James (Modern)</source>
        <translation>King &amp;James (moderna)</translation>
    </message>
    <message>
        <source>&amp;Greek</source>
        <translation>&amp;Griego</translation>
    </message>
    <message>
        <source>S&amp;trong&apos;s Concordance</source>
        <translation>Concordancia de &amp;Strong</translation>
    </message>
</context>
<context>
    <name>quillora::SpinButton</name>
    <message>
        <source>Previous verse</source>
        <translation>Versículo anterior</translation>
    </message>
    <message>
        <source>Next verse</source>
        <translation>Versículo siguiente</translation>
    </message>
</context>
</TS>
