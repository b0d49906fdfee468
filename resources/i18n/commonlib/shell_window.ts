<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Common::AbstractGuiTab</name>
    <message>
        <source>Current</source>
        <translation>Bieżące</translation>
    </message>
</context>
<context>
    <name>Common::MainWindowForm</name>
    <message>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <source>Tab menu</source>
        <translation>Menu zakładek</translation>
    </message>
    <message>
        <source>Icon menu</source>
        <translation>Menu ikon</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>O Qt</translation>
    </message>
    <message>
        <source>About App</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Unknown Tab</source>
        <translation>Nieznana zakładka</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Bieżące</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>About menu</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
</context>
<context>
    <name>Common::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>is based in part on the work of the Qwt project</source>
        <translation>częściowo opiera się na pracy projektu Qwt</translation>
    </message>
    <message>
        <source>uses Qt under LGPLv3 license:</source>
        <translation>używa Qt na licencji LGPLv3:</translation>
    </message>
    <message>
        <source>More information about Qt:</source>
        <translation>Więcej informacji o Qt:</translation>
    </message>
    <message>
        <source>prints its reports with its own report layer, built on Qt.</source>
        <translation>drukuje raporty własną warstwą raportów, zbudowaną na Qt.</translation>
    </message>
</context>
<context>
    <name>Common::ConnectionTypeTrProvider</name>
    <message>
        <source>DISCONNECTED</source>
        <translation>ROZŁĄCZONO</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>POŁĄCZONO</translation>
    </message>
    <message>
        <source>LISTENNING</source>
        <translation>NASŁUCHIWANIE</translation>
    </message>
    <message>
        <source>CONNECTING</source>
        <translation>ŁĄCZENIE</translation>
    </message>
</context>
<context>
    <name>Common::ConnectionStateChangeDispatcher</name>
    <message>
        <source>Unable to connect:</source>
        <translation>Nie można połączyć z:</translation>
    </message>
    <message>
        <source>Connected to:</source>
        <translation>Połączono z:</translation>
    </message>
    <message>
        <source>No communication with device.
Disconnected from:</source>
        <translation>Brak komunikacji z urządzeniem.
Rozłączono z:</translation>
    </message>
    <message>
        <source>Communication issues.
Disconnected from:</source>
        <translation>Problemy z komunikacją.
Rozłączono z:</translation>
    </message>
    <message>
        <source>Disconnected from:</source>
        <translation>Rozłączono z:</translation>
    </message>
</context>
<context>
    <name>Common::ConnectionStateChangeMessageBoxHandler</name>
    <message>
        <source>Interface: %1
</source>
        <translation>Interfejs: %1
</translation>
    </message>
    <message>
        <source>Model: %1
</source>
        <translation>Model: %1
</translation>
    </message>
    <message>
        <source>S/N: %1
</source>
        <translation>Nr seryjny: %1
</translation>
    </message>
    <message>
        <source>Date: %1
</source>
        <translation>Data: %1
</translation>
    </message>
    <message>
        <source>Firmware: %1</source>
        <translation>Oprogramowanie: %1</translation>
    </message>
</context>
</TS>
