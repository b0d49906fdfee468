<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Common::KivoModel::KivoModelTrProvider</name>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Not bound</source>
        <translation>Nie przypisano</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Nie określono</translation>
    </message>
    <message>
        <source>Press key</source>
        <translation>Naciśnij klawisz</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Wybierz plik</translation>
    </message>
</context>
</TS>
