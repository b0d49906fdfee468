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
<context>
    <name>Common::KeptFieldValue</name>
    <message>
        <source>The stored value %1 lies outside this field&apos;s range (%2 to %3). It is kept unless you change it.</source>
        <translation>Zapisana wartość %1 leży poza zakresem tego pola (od %2 do %3). Pozostaje bez zmian, dopóki jej nie zmienisz.</translation>
    </message>
</context>
</TS>
