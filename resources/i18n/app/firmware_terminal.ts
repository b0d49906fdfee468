<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Ryn::FirmwareUpdateTrProvider</name>
    <message>
        <source>Initialize update from stand (Menu &gt; Coniguration &gt; Firmware update &gt; Yes)
You have 30 seconds after which the process will be aborted</source>
        <translation>Rozpocznij aktualizację na statywie (Menu &gt; Konfiguracja &gt; Aktualizacja oprogramowania &gt; Tak)
Masz 30 sekund, po których proces zostanie przerwany</translation>
    </message>
    <message>
        <source>Force gauge</source>
        <translation>Siłomierz</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Statyw</translation>
    </message>
</context>
<context>
    <name>OfflineFirmwareDeviceDialog</name>
    <message>
        <source>Offline firmware upload</source>
        <translation>Wgrywanie oprogramowania bez połączenia</translation>
    </message>
    <message>
        <source>Choose device type:</source>
        <translation>Wybierz typ urządzenia:</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Statyw</translation>
    </message>
    <message>
        <source>Force gauge</source>
        <translation>Siłomierz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Ryn::TerminalDependencyCreator</name>
    <message>
        <source>Set stand position(SetPosition)</source>
        <translation>Ustaw pozycję statywu(SetPosition)</translation>
    </message>
    <message>
        <source>Set stand speed(SetSpeed)</source>
        <translation>Ustaw prędkość statywu(SetSpeed)</translation>
    </message>
    <message>
        <source>Move to base pos(FindHomePos)</source>
        <translation>Przejdź do pozycji bazowej(FindHomePos)</translation>
    </message>
    <message>
        <source>Emergency stop(Stop)</source>
        <translation>Zatrzymanie awaryjne(Stop)</translation>
    </message>
    <message>
        <source>Get current speed(GetSpeed)</source>
        <translation>Odczytaj bieżącą prędkość(GetSpeed)</translation>
    </message>
    <message>
        <source>Get current position(GetPosition)</source>
        <translation>Odczytaj bieżącą pozycję(GetPosition)</translation>
    </message>
    <message>
        <source>Get current force(GetForce)</source>
        <translation>Odczytaj bieżącą siłę(GetForce)</translation>
    </message>
    <message>
        <source>Get peak force(GetPeak)</source>
        <translation>Odczytaj siłę szczytową(GetPeak)</translation>
    </message>
    <message>
        <source>Get peak distance(GetPeakDistance)</source>
        <translation>Odczytaj drogę przy sile szczytowej(GetPeakDistance)</translation>
    </message>
    <message>
        <source>Get total travel distance(GetTravelDistance)</source>
        <translation>Odczytaj całkowitą przebytą drogę(GetTravelDistance)</translation>
    </message>
    <message>
        <source>Reset total travel distance (ResetTravelDistance)</source>
        <translation>Wyzeruj całkowitą przebytą drogę (ResetTravelDistance)</translation>
    </message>
    <message>
        <source>Turn on continous sending(StartSending)</source>
        <translation>Włącz ciągłe wysyłanie(StartSending)</translation>
    </message>
    <message>
        <source>Turn off continous sending(StopSending)</source>
        <translation>Wyłącz ciągłe wysyłanie(StopSending)</translation>
    </message>
    <message>
        <source>Configure params which are sent and interval(SetSendingConfig)</source>
        <translation>Ustaw wysyłane parametry i interwał(SetSendingConfig)</translation>
    </message>
    <message>
        <source>Get params that are sent and interval(GetSendingConfig)</source>
        <translation>Odczytaj wysyłane parametry i interwał(GetSendingConfig)</translation>
    </message>
    <message>
        <source>Stop continous sending(Se0)</source>
        <translation>Zatrzymaj ciągłe wysyłanie(Se0)</translation>
    </message>
    <message>
        <source>Start continous sending(Se1)</source>
        <translation>Rozpocznij ciągłe wysyłanie(Se1)</translation>
    </message>
    <message>
        <source>List of commands</source>
        <translation>Lista komend</translation>
    </message>
</context>
</TS>
