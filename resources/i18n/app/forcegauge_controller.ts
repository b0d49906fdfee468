<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Ryn::HLForcemeterController</name>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Uruchamianie</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Praca</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>Zatrzymywanie</translation>
    </message>
    <message>
        <source>Uploading firmware</source>
        <translation>Wgrywanie oprogramowania układowego</translation>
    </message>
    <message>
        <source>Stream state unknown</source>
        <translation>Stan transmisji nieznany</translation>
    </message>
</context>
</TS>
