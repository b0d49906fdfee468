<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>CConfigWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Profile Setup and Configuration:</source>
        <translation>Ustawienia i konfiguracja profilu:</translation>
    </message>
    <message>
        <source>Upload and Save &gt;</source>
        <translation>Wyślij i zapisz &gt;</translation>
    </message>
    <message>
        <source>Export profile from workspace to device</source>
        <translation>Eksportuj profil z obszaru roboczego do urządzenia</translation>
    </message>
    <message>
        <source>Profile Parameters</source>
        <translation>Parametry profilu</translation>
    </message>
    <message>
        <source>&lt; Download and Edit</source>
        <translation>&lt; Pobierz i edytuj</translation>
    </message>
    <message>
        <source>Import profile from device to workspace</source>
        <translation>Importuj profil z urządzenia do obszaru roboczego</translation>
    </message>
    <message>
        <source>Test Stand Profiles:</source>
        <translation>Profile statywu:</translation>
    </message>
    <message>
        <source>Stand &gt; </source>
        <translation>Statyw &gt; </translation>
    </message>
    <message>
        <source>Peak &gt; </source>
        <translation>Peak &gt; </translation>
    </message>
</context>
<context>
    <name>CTabStandConfig</name>
    <message>
        <source>Application:</source>
        <translation>Aplikacja:</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Peak</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Cykle</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Kroki</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowany</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Niezapisane zmiany</translation>
    </message>
    <message>
        <source>Mark as saved</source>
        <translation>Oznacz jako zapisane</translation>
    </message>
</context>
</TS>
