<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AppLayoutsTrProvider</name>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Jednostki:</translation>
    </message>
    <message>
        <source>RefPos:</source>
        <translation>Poz. ref.:</translation>
    </message>
    <message>
        <source>UpSpeed:</source>
        <translation>Prędkość w górę:</translation>
    </message>
    <message>
        <source>DownSpeed:</source>
        <translation>Prędkość w dół:</translation>
    </message>
    <message>
        <source>LeftSpeed:</source>
        <translation>Prędkość w lewo:</translation>
    </message>
    <message>
        <source>RightSpeed:</source>
        <translation>Prędkość w prawo:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Dystans:</translation>
    </message>
    <message>
        <source>LoadStop:</source>
        <translation>Siła stop:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Kierunek:</translation>
    </message>
    <message>
        <source>AutoReturn:</source>
        <translation>Autopowrót:</translation>
    </message>
    <message>
        <source>BreakStop:</source>
        <translation>Stop przy zerwaniu:</translation>
    </message>
    <message>
        <source>HoldTimeRef:</source>
        <translation>Czas postoju ref.:</translation>
    </message>
    <message>
        <source>HoldTimeEnd:</source>
        <translation>Czas postoju koniec:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Tryb:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Czas:</translation>
    </message>
    <message>
        <source>Cycles:</source>
        <translation>Cykle:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Pozycja:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Prędkość:</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Kroki:</translation>
    </message>
    <message>
        <source>HoldTime:</source>
        <translation>Czas postoju:</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Akcja:</translation>
    </message>
    <message>
        <source>Condition:</source>
        <translation>Warunek:</translation>
    </message>
    <message>
        <source>Force:</source>
        <translation>Siła:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Czas trwania:</translation>
    </message>
    <message>
        <source>Tolerance:</source>
        <translation>Tolerancja:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewo</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dół</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Cycles count</source>
        <translation>Liczba cykli</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperialne</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metryczne</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Ruch</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Postój</translation>
    </message>
    <message>
        <source>Const force</source>
        <translation>Stała siła</translation>
    </message>
</context>
<context>
    <name>Ryn::Stand::ScrollAreaStepWidget</name>
    <message>
        <source>Move step up</source>
        <translation>Przesuń krok w górę</translation>
    </message>
    <message>
        <source>Move step down</source>
        <translation>Przesuń krok w dół</translation>
    </message>
    <message>
        <source>Remove step</source>
        <translation>Usuń krok</translation>
    </message>
    <message>
        <source>Add step</source>
        <translation>Dodaj krok</translation>
    </message>
    <message>
        <source>Step </source>
        <translation>Krok </translation>
    </message>
    <message>
        <source>Add above</source>
        <translation>Dodaj powyżej</translation>
    </message>
    <message>
        <source>Add below</source>
        <translation>Dodaj poniżej</translation>
    </message>
</context>
</TS>
