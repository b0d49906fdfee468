<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Fixture::Gadget</name>
    <message>
        <source>Title translated</source>
        <translation>Tytuł przetłumaczony</translation>
    </message>
    <message>
        <source>Title unfinished</source>
        <translation type="unfinished">Tytuł</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Row translated</source>
        <translation>Wiersz przetłumaczony</translation>
    </message>
    <message>
        <source>Gone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
