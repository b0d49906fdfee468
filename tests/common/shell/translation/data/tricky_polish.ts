<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Ctx</name>
    <message>
        <location filename="x.cpp" line="3"/>
        <source>Open</source>
        <comment>verb</comment>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>state</comment>
        <translation type="unfinished">Otwarty</translation>
    </message>
    <message>
        <source>A &lt;b&gt; &amp; "q"</source>
        <extracomment>note</extracomment>
        <translatorcomment>tc</translatorcomment>
        <translation>B &lt;b&gt;</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n plik</numerusform>
            <numerusform>%n pliki</numerusform>
            <numerusform>%n plików</numerusform>
        </translation>
    </message>
    <message>
        <source>Path C:\1\dir; [x] ${VAR}</source>
        <translation type="unfinished"/>
    </message>
    <message>
        <source>Plain</source>
        <translation>Zwykły</translation>
    </message>
</context>
</TS>
