<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Ryn::Stand::HLStandController</name>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Stand may be moving</source>
        <translation>Statyw może być w ruchu</translation>
    </message>
    <message>
        <source>Loading app info</source>
        <translation>Wczytywanie informacji o programie</translation>
    </message>
    <message>
        <source>Loading profile</source>
        <translation>Wczytywanie profilu</translation>
    </message>
    <message>
        <source>Uploading profile</source>
        <translation>Wysyłanie profilu</translation>
    </message>
    <message>
        <source>Profile mode</source>
        <translation>Tryb profilu</translation>
    </message>
    <message>
        <source>Manual mode</source>
        <translation>Tryb ręczny</translation>
    </message>
    <message>
        <source>Force stopping</source>
        <translation>Wymuszone zatrzymywanie</translation>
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
        <source>Paused</source>
        <translation>Wstrzymany</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>Resetowanie</translation>
    </message>
    <message>
        <source>Starting transmission</source>
        <translation>Rozpoczynanie transmisji</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Nasłuch</translation>
    </message>
    <message>
        <source>Stopping transmission</source>
        <translation>Zatrzymywanie transmisji</translation>
    </message>
</context>
</TS>
