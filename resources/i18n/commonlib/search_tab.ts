<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Common::SearchTableTrProvider</name>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfejs</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>Nr ser.</translation>
    </message>
    <message>
        <source>Prod date</source>
        <translation>Data prod.</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Oprogramowanie</translation>
    </message>
    <message>
        <source>Not reachable!</source>
        <translation>Nieosiągalne!</translation>
    </message>
</context>
<context>
    <name>TabSearchingTrProvider</name>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Search for devices</source>
        <translation>Wyszukaj urządzenia</translation>
    </message>
    <message>
        <source>Stop searching</source>
        <translation>Zatrzymaj wyszukiwanie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Pokaż szczegóły</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Połączenie bezpośrednie</translation>
    </message>
    <message>
        <source>Tab searching</source>
        <extra-english>Search</extra-english>
        <translation>Wyszukiwanie</translation>
    </message>
</context>
<context>
    <name>Common::TabSearching</name>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Ukryj szczegóły</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Pokaż szczegóły</translation>
    </message>
</context>
<context>
    <name>Common::DirectConnectionWidget</name>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
</context>
<context>
    <name>Common::TabSearchingController</name>
    <message>
        <source>Stop requested</source>
        <translation>Zażądano zatrzymania</translation>
    </message>
    <message>
        <source>Connection requested</source>
        <translation>Zażądano połączenia</translation>
    </message>
    <message>
        <source>stopping search procedure...</source>
        <translation>zatrzymywanie wyszukiwania...</translation>
    </message>
    <message>
        <source>Search finished</source>
        <translation>Wyszukiwanie zakończone</translation>
    </message>
</context>
<context>
    <name>Common::NoDeviceDialog</name>
    <message>
        <source>Search Engine</source>
        <translation>Wyszukiwarka</translation>
    </message>
    <message>
        <source>No device found</source>
        <translation>Nie znaleziono urządzenia</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Common::TutorialDialog</name>
    <message>
        <source>Tutorial</source>
        <translation>Poradnik</translation>
    </message>
    <message>
        <source>How to connect device to computer</source>
        <translation>Jak podłączyć urządzenie do komputera</translation>
    </message>
    <message>
        <source>Choose interface</source>
        <translation>Wybierz interfejs</translation>
    </message>
    <message>
        <source>RS232</source>
        <translation>RS232</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>RS232 cable, scale to computer</source>
        <translation>Kabel RS232 waga - komputer</translation>
    </message>
    <message>
        <source>The back of the scale</source>
        <translation>Tył wagi</translation>
    </message>
    <message>
        <source>RS232 / USB converter</source>
        <translation>Konwerter RS232 / USB</translation>
    </message>
    <message>
        <source>The back of the computer</source>
        <translation>Tył komputera</translation>
    </message>
    <message>
        <source>Connecting the scale's RS232 interface to the computer's USB port</source>
        <translation>Podłączenie interfejsu RS232 wagi do portu USB komputera</translation>
    </message>
    <message>
        <source>Connecting the scale's RS232 interface to the computer's COM port</source>
        <translation>Podłączenie interfejsu RS232 wagi do portu COM komputera</translation>
    </message>
    <message>
        <source>Connecting the scale's USB interface to the computer's USB port</source>
        <translation>Podłączenie interfejsu USB wagi do portu USB komputera</translation>
    </message>
    <message>
        <source>USB serial interface</source>
        <translation>Interfejs szeregowy USB</translation>
    </message>
    <message>
        <source>Cable USB A/USB B</source>
        <translation>Kabel USB A/USB B</translation>
    </message>
    <message>
        <source>Connecting the scale's Ethernet interface to the computer's Ethernet port via switch</source>
        <translation>Podłączenie interfejsu Ethernet wagi do portu Ethernet komputera przez przełącznik</translation>
    </message>
    <message>
        <source>Ethernet serial interface</source>
        <translation>Interfejs szeregowy Ethernet</translation>
    </message>
    <message>
        <source>Twisted pair with RJ45 plugs</source>
        <translation>Skrętka z wtykami RJ45</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Przełącznik</translation>
    </message>
</context>
</TS>
