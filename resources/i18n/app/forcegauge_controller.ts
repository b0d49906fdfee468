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
    <message>
        <source>Reading SD card</source>
        <translation>Odczyt karty SD</translation>
    </message>
    <message>
        <source>Receiving the rest of a cancelled SD card file</source>
        <translation>Odbiór reszty anulowanego pliku z karty SD</translation>
    </message>
    <message>
        <source>The gauge is sending the list of its SD card&apos;s files.</source>
        <translation>Siłomierz wysyła listę plików ze swojej karty SD.</translation>
    </message>
    <message>
        <source>The gauge is sending a file from its SD card.</source>
        <translation>Siłomierz wysyła plik ze swojej karty SD.</translation>
    </message>
    <message>
        <source>The gauge is still sending the rest of a cancelled SD card file (%1 of %2 lines); it takes the next command once the file has come.</source>
        <translation>Siłomierz wciąż wysyła resztę anulowanego pliku z karty SD (%1 z %2 wierszy); przyjmie następne polecenie, gdy plik dotrze.</translation>
    </message>
</context>
</TS>
