<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>CTabForcemeter</name>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Count:</source>
        <translation>Liczba:</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Maks:</translation>
    </message>
    <message>
        <source>Sum:</source>
        <translation>Suma:</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>Średnia:</translation>
    </message>
    <message>
        <source>Read SD card</source>
        <translation>Odczytaj kartę SD</translation>
    </message>
</context>
</TS>
