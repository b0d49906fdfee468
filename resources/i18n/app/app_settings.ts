<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Ryn::TabAppConfig</name>
    <message>
        <source>Save application settings</source>
        <translation>Zapisz ustawienia aplikacji</translation>
    </message>
</context>
</TS>
