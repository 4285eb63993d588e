<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>quillora::BibleMenu</name>
    <message numerus="yes">
        <source>%n note(s) of %1 are now in the new file, each on the verse of its reference.</source>
        <translation>
            <numerusform>%n nota de %1 está ahora en el archivo nuevo, en el versículo de su referencia.</numerusform>
            <numerusform>%n notas de %1 están ahora en el archivo nuevo, cada una en el versículo de su referencia.</numerusform>
        </translation>
    </message>
</context>
</TS>
