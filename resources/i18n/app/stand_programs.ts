<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>QObject</name>
    <message>
        <source>Peak</source>
        <translation>Szczyt</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Cykl</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowany</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręczny</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Ruch w górę</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Ruch w lewo</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Ruch w dół</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Ruch w prawo</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Zatrzymanie</translation>
    </message>
    <message>
        <source>Const force</source>
        <translation>Stała siła</translation>
    </message>
    <message>
        <source>Action unknown</source>
        <translation>Nieznana akcja</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Przemieszczenie</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Force greater</source>
        <translation>Siła większa</translation>
    </message>
    <message>
        <source>Force smaller</source>
        <translation>Siła mniejsza</translation>
    </message>
    <message>
        <source>Sample break</source>
        <translation>Zerwanie próbki</translation>
    </message>
    <message>
        <source>Condition unknown</source>
        <translation>Nieznany warunek</translation>
    </message>
</context>
</TS>
