<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>CTabStandView</name>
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
        <source>Manual</source>
        <translation>Ręczny</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Start Acquiring Data</source>
        <translation>Rozpocznij zbieranie danych</translation>
    </message>
    <message>
        <source>Stop Acquiring Data</source>
        <translation>Zatrzymaj zbieranie danych</translation>
    </message>
    <message>
        <source>Stop Test Stand</source>
        <translation>Zatrzymaj statyw</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Rozpocznij test</translation>
    </message>
    <message>
        <source>Stop test</source>
        <translation>Zatrzymaj test</translation>
    </message>
    <message>
        <source>Reset/Load profile</source>
        <translation>Resetuj/Wczytaj profil</translation>
    </message>
    <message>
        <source>F12 stops the stand from any window, also while a dialog is open.</source>
        <translation>F12 zatrzymuje statyw z każdego okna, także gdy otwarte jest okno dialogowe.</translation>
    </message>
</context>
</TS>
