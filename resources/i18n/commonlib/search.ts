<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Common::SearchSettingsDialog</name>
    <message>
        <source>Search settings</source>
        <translation>Ustawienia wyszukiwania</translation>
    </message>
    <message>
        <source>Baud rates to be used during search:</source>
        <translation>Prędkości transmisji używane podczas wyszukiwania:</translation>
    </message>
    <message>
        <source>Search modes:</source>
        <translation>Tryby wyszukiwania:</translation>
    </message>
    <message>
        <source>Serial ports</source>
        <translation>Porty szeregowe</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Common::Communication::COMSearch</name>
    <message>
        <source>No serial ports found.</source>
        <translation>Nie znaleziono portów szeregowych.</translation>
    </message>
    <message>
        <source>Searching via serial ports...</source>
        <translation>Wyszukiwanie przez porty szeregowe...</translation>
    </message>
    <message>
        <source>Ports to be used during search: </source>
        <translation>Porty używane podczas wyszukiwania: </translation>
    </message>
</context>
<context>
    <name>Common::Communication::SerialDeviceLoop</name>
    <message>
        <source>Could not open port</source>
        <translation>Nie można otworzyć portu</translation>
    </message>
    <message>
        <source>Could not send command</source>
        <translation>Nie można wysłać polecenia</translation>
    </message>
    <message>
        <source>Device did not respond to ReadInfo command</source>
        <translation>Urządzenie nie odpowiedziało na polecenie ReadInfo</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>No device found</source>
        <translation>Nie znaleziono urządzenia</translation>
    </message>
</context>
</TS>
