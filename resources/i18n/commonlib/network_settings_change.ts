<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Common::Communication::NetworkSettingsChanger</name>
    <message>
        <source>Settings changed successfully. New settings make the device not reachable - no connection.</source>
        <translation>Ustawienia zostały zmienione. Nowe ustawienia czynią urządzenie nieosiągalnym - brak połączenia.</translation>
    </message>
    <message>
        <source>Settings changed successfully, and connected successfully.</source>
        <translation>Ustawienia zostały zmienione, połączenie nawiązane.</translation>
    </message>
    <message>
        <source>Device settings are different from desired ones and make device unreachable.</source>
        <translation>Ustawienia urządzenia różnią się od żądanych i czynią urządzenie nieosiągalnym.</translation>
    </message>
    <message>
        <source>Device settings are different from desired ones, connected successfully using them.</source>
        <translation>Ustawienia urządzenia różnią się od żądanych, połączono przy ich użyciu.</translation>
    </message>
    <message>
        <source>Failed to change settings, current settings make the device not reachable - no connection</source>
        <translation>Nie udało się zmienić ustawień, obecne ustawienia czynią urządzenie nieosiągalnym - brak połączenia</translation>
    </message>
    <message>
        <source>Failed to change settings, connected successfully using old settings.</source>
        <translation>Nie udało się zmienić ustawień, połączono przy użyciu starych ustawień.</translation>
    </message>
    <message>
        <source>Failed to connect.</source>
        <translation>Nie udało się połączyć.</translation>
    </message>
    <message>
        <source>New settings do not match desired ones</source>
        <translation>Nowe ustawienia nie zgadzają się z żądanymi</translation>
    </message>
    <message>
        <source>Could not read info after setting change</source>
        <translation>Nie udało się odczytać informacji po zmianie ustawień</translation>
    </message>
    <message>
        <source>Command failed</source>
        <translation>Polecenie nie powiodło się</translation>
    </message>
    <message>
        <source>Command timed out</source>
        <translation>Przekroczono czas polecenia</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Rozłączanie</translation>
    </message>
    <message>
        <source>Changing device's network settings</source>
        <translation>Zmiana ustawień sieciowych urządzenia</translation>
    </message>
    <message>
        <source>Trying to connect to the device with new settings</source>
        <translation>Próba połączenia z urządzeniem z nowymi ustawieniami</translation>
    </message>
    <message>
        <source>Trying to connect to the device with settings read from device</source>
        <translation>Próba połączenia z urządzeniem z ustawieniami odczytanymi z urządzenia</translation>
    </message>
    <message>
        <source>Trying to connect to the device with old settings</source>
        <translation>Próba połączenia z urządzeniem ze starymi ustawieniami</translation>
    </message>
    <message>
        <source>Work in progress, please wait...</source>
        <translation>Trwa praca, proszę czekać...</translation>
    </message>
</context>
<context>
    <name>Common::NetworkSettingsChangeDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
</TS>
