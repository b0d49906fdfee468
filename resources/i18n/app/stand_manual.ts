<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>DraftWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Zadane</translation>
    </message>
    <message>
        <source>Position:      </source>
        <translation>Pozycja:      </translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Prędkość:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Pozycja:</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Force:</source>
        <translation>Siła:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Dystans:</translation>
    </message>
    <message>
        <source>Not sent: Enter sends it to the stand, Esc takes it back.</source>
        <translation>Nie wysłano: Enter wysyła wartość do statywu, Esc przywraca poprzednią.</translation>
    </message>
</context>
</TS>
