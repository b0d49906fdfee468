<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>FirmwareDialog</name>
    <message>
        <source>Firmware</source>
        <translation>Oprogramowanie</translation>
    </message>
    <message>
        <source>The program is currently not connected to any device. If you want to upload firmware, you need to:&lt;br&gt;&lt;br&gt;Option 1:&lt;ul&gt;&lt;li&gt;close this dialog&lt;/li&gt;&lt;li&gt;search for a decive&lt;/li&gt;&lt;li&gt;connect to desired device&lt;/li&gt;&lt;li&gt;click 'firmware' from main menu&lt;/li&gt;&lt;/ul&gt;Option 2:&lt;ul&gt;&lt;li&gt;set connection parameters manually&lt;/li&gt;&lt;li&gt;choose firmware file&lt;/li&gt;&lt;li&gt;click 'Upload' button&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>Program nie jest obecnie połączony z żadnym urządzeniem. Aby wgrać oprogramowanie, należy:&lt;br&gt;&lt;br&gt;Opcja 1:&lt;ul&gt;&lt;li&gt;zamknąć to okno&lt;/li&gt;&lt;li&gt;wyszukać urządzenie&lt;/li&gt;&lt;li&gt;połączyć się z wybranym urządzeniem&lt;/li&gt;&lt;li&gt;kliknąć 'firmware' w menu głównym&lt;/li&gt;&lt;/ul&gt;Opcja 2:&lt;ul&gt;&lt;li&gt;ustawić ręcznie parametry połączenia&lt;/li&gt;&lt;li&gt;wybrać plik oprogramowania&lt;/li&gt;&lt;li&gt;kliknąć przycisk 'Wgraj'&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>If you want to upload firmware, you need to:&lt;ul&gt;&lt;li&gt;choose firmware file&lt;/li&gt;&lt;li&gt;click 'Upload' button&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>Aby wgrać oprogramowanie, należy:&lt;ul&gt;&lt;li&gt;wybrać plik oprogramowania&lt;/li&gt;&lt;li&gt;kliknąć przycisk 'Wgraj'&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Be aware that:&lt;ul&gt;&lt;li&gt;upload may take several minutes&lt;/li&gt;&lt;li&gt;if the file is invalid, it can cause the device to work incorrectly&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>Pamiętaj, że:&lt;ul&gt;&lt;li&gt;wgrywanie może potrwać kilka minut&lt;/li&gt;&lt;li&gt;nieprawidłowy plik może spowodować błędne działanie urządzenia&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Connection parameters</source>
        <translation>Parametry połączenia</translation>
    </message>
    <message>
        <source>Init bootloader (uncheck if the bootloader is already set up)</source>
        <translation>Uruchom bootloader (odznacz, jeśli bootloader jest już uruchomiony)</translation>
    </message>
    <message>
        <source>Firmware file: </source>
        <translation>Plik oprogramowania: </translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Wgraj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>Common::FirmwareDialog</name>
    <message>
        <source>Ready to upload</source>
        <translation>Gotowy do wgrania</translation>
    </message>
    <message>
        <source>Uploading: bootloader initialized</source>
        <translation>Wgrywanie: bootloader uruchomiony</translation>
    </message>
    <message>
        <source>Uploading: sending firmware data (%1%)</source>
        <translation>Wgrywanie: wysyłanie danych oprogramowania (%1%)</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Sukces!</translation>
    </message>
    <message>
        <source>Failure!</source>
        <translation>Niepowodzenie!</translation>
    </message>
    <message>
        <source>Upload cancelled</source>
        <translation>Wgrywanie anulowane</translation>
    </message>
</context>
<context>
    <name>SerialPortSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Refresh ports</source>
        <translation>Odśwież porty</translation>
    </message>
    <message>
        <source>BaudRate</source>
        <translation>Prędkość transmisji</translation>
    </message>
    <message>
        <source>No ports avaliable</source>
        <translation>Brak dostępnych portów</translation>
    </message>
</context>
<context>
    <name>Common::FrimwareDialogTrProvider</name>
    <message>
        <source>Firmware upload</source>
        <translation>Wgrywanie oprogramowania</translation>
    </message>
    <message>
        <source>Offline firmware upload</source>
        <translation>Wgrywanie oprogramowania bez połączenia</translation>
    </message>
</context>
<context>
    <name>TabTerminalTrProvider</name>
    <message>
        <source>Auto check connection</source>
        <translation>Automatyczne sprawdzanie połączenia</translation>
    </message>
    <message>
        <source>Format with CRLF</source>
        <translation>Formatuj według CRLF</translation>
    </message>
    <message>
        <source>Reverse commands to default</source>
        <translation>Przywróć domyślne komendy</translation>
    </message>
    <message>
        <source>Filter messages</source>
        <translation>Filtruj wiadomości</translation>
    </message>
    <message>
        <source>Hide/Show columns</source>
        <translation>Ukryj/pokaż kolumny</translation>
    </message>
    <message>
        <source>Save messages logs</source>
        <translation>Zapisz logi wiadomości</translation>
    </message>
    <message>
        <source>Save raw logs</source>
        <translation>Zapisz surowe logi</translation>
    </message>
    <message>
        <source>Clear logs</source>
        <translation>Wyczyść logi</translation>
    </message>
    <message>
        <source>Tab terminal</source>
        <extra-english>Terminal</extra-english>
        <translation>Terminal</translation>
    </message>
</context>
<context>
    <name>KivoLogViewTrProvider</name>
    <message>
        <source>IN/OUT</source>
        <translation>WE/WY</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfejs</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
</context>
<context>
    <name>Common::GaugeTerminalDependencyCreator</name>
    <message>
        <source>Tare (ST)</source>
        <translation>Tara (ST)</translation>
    </message>
    <message>
        <source>Stable result (SI)</source>
        <translation>Wynik stabilny (SI)</translation>
    </message>
    <message>
        <source>Zero (SZ)</source>
        <translation>Zerowanie (SZ)</translation>
    </message>
    <message>
        <source>Result (Sx1)</source>
        <translation>Wynik (Sx1)</translation>
    </message>
    <message>
        <source>Current prinout (Sx2)</source>
        <translation>Bieżący wydruk (Sx2)</translation>
    </message>
    <message>
        <source>??? Sx3</source>
        <translation>??? Sx3</translation>
    </message>
    <message>
        <source>Minimum threshhold (SL.)</source>
        <translation>Próg minimalny (SL.)</translation>
    </message>
    <message>
        <source>Maximum threshhold (SH.)</source>
        <translation>Próg maksymalny (SH.)</translation>
    </message>
    <message>
        <source>Zero threshhold (SM.)</source>
        <translation>Próg zera (SM.)</translation>
    </message>
    <message>
        <source>Show on device screen (SN..____)</source>
        <translation>Pokaż na ekranie urządzenia (SN..____)</translation>
    </message>
    <message>
        <source>Echo (SJ)</source>
        <translation>Echo (SJ)</translation>
    </message>
    <message>
        <source>Identification data (SW9)</source>
        <translation>Dane identyfikacyjne (SW9)</translation>
    </message>
    <message>
        <source>Context menu</source>
        <translation>Menu kontekstowe</translation>
    </message>
</context>
<context>
    <name>Common::FirmwareFileCheck</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Wiersz %1: %2</translation>
    </message>
    <message>
        <source>Not an S-record: a record begins with &quot;S&quot; and its type, 0 to 9 but 4.</source>
        <translation>To nie jest rekord S: rekord zaczyna się od „S” i typu, od 0 do 9 z wyjątkiem 4.</translation>
    </message>
    <message>
        <source>The record is not made of pairs of hexadecimal digits.</source>
        <translation>Rekord nie składa się z par cyfr szesnastkowych.</translation>
    </message>
    <message>
        <source>The record&apos;s length byte says %1 bytes, the record holds %2.</source>
        <translation>Bajt długości rekordu podaje %1 bajtów, rekord zawiera %2.</translation>
    </message>
    <message>
        <source>The record is too short for its address and checksum.</source>
        <translation>Rekord jest za krótki na swój adres i sumę kontrolną.</translation>
    </message>
    <message>
        <source>The record&apos;s checksum is %1, its bytes give %2.</source>
        <translation>Suma kontrolna rekordu to %1, jego bajty dają %2.</translation>
    </message>
    <message>
        <source>The file holds no data record.</source>
        <translation>Plik nie zawiera żadnego rekordu danych.</translation>
    </message>
    <message>
        <source>Not an Intel HEX record: a record begins with &quot;:&quot;.</source>
        <translation>To nie jest rekord Intel HEX: rekord zaczyna się od „:”.</translation>
    </message>
    <message>
        <source>Unknown record type: %1</source>
        <translation>Nieznany typ rekordu: %1</translation>
    </message>
    <message>
        <source>Only blank lines may follow the end record (line %1).</source>
        <translation>Po rekordzie końcowym (wiersz %1) mogą być tylko puste wiersze.</translation>
    </message>
    <message>
        <source>The end record (%1) is missing: the file may have been cut short.</source>
        <translation>Brak rekordu końcowego (%1): plik mógł zostać ucięty.</translation>
    </message>
</context>
</TS>
