<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Ryn::MessageBoxManager</name>
    <message>
        <source>Error details:</source>
        <translation>Szczegóły błędu:</translation>
    </message>
    <message>
        <source>Interval set on device (%1 ms) is too small for currently used baud rate (%2 bps)!&lt;br&gt;It is not possible to send enough data in timeframe determied by baud rate.&lt;br&gt;&lt;br&gt;If you want to use the interval which is currently set, you need to change baud rate on the device:&lt;br&gt;&lt;tt&gt;Configuration &gt; Interface &gt; Smp.time: &gt; Used Interface &gt; Baudrate = 115200&lt;/tt&gt;&lt;br&gt;If you change baud rate, you will need to connect to the device again!&lt;br&gt;&lt;br&gt;If you want to use current baud rate, you need to change the interval:&lt;br&gt;&lt;tt&gt;Measurement &gt; Speed &gt; Smp.time&lt;/tt&gt;&lt;br&gt;</source>
        <translation>Interwał ustawiony w urządzeniu (%1 ms) jest za mały dla używanej prędkości transmisji (%2 bps)!&lt;br&gt;Nie da się przesłać wystarczającej ilości danych w czasie wyznaczonym przez prędkość transmisji.&lt;br&gt;&lt;br&gt;Aby użyć obecnie ustawionego interwału, należy zmienić prędkość transmisji w urządzeniu:&lt;br&gt;&lt;tt&gt;Configuration &gt; Interface &gt; Smp.time: &gt; Used Interface &gt; Baudrate = 115200&lt;/tt&gt;&lt;br&gt;Po zmianie prędkości transmisji trzeba ponownie połączyć się z urządzeniem!&lt;br&gt;&lt;br&gt;Aby zachować obecną prędkość transmisji, należy zmienić interwał:&lt;br&gt;&lt;tt&gt;Measurement &gt; Speed &gt; Smp.time&lt;/tt&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Request to start sending data failed!</source>
        <translation>Żądanie rozpoczęcia wysyłania danych nie powiodło się!</translation>
    </message>
    <message>
        <source>Request querying sample rate of force gauge failed!</source>
        <translation>Żądanie odczytu częstotliwości próbkowania siłomierza nie powiodło się!</translation>
    </message>
    <message>
        <source>Request to stop sending data failed!</source>
        <translation>Żądanie zatrzymania wysyłania danych nie powiodło się!</translation>
    </message>
    <message>
        <source>The force gauge was already sending data when it was connected. Samples received before it stopped belong to no measurement and were not kept: %1.</source>
        <translation>Siłomierz wysyłał już dane w chwili połączenia. Próbki odebrane przed jego zatrzymaniem nie należą do żadnego pomiaru i nie zostały zachowane: %1.</translation>
    </message>
    <message>
        <source>No force gauge is connected!</source>
        <translation>Nie podłączono siłomierza!</translation>
    </message>
    <message>
        <source>The force gauge now measures in %1, the data shown is in %2.</source>
        <translation>Siłomierz mierzy teraz w %1, a wyświetlane dane są w %2.</translation>
    </message>
    <message>
        <source>Clear the data and record in %1?</source>
        <translation>Wyczyścić dane i rejestrować w %1?</translation>
    </message>
    <message>
        <source>Could not mark profile as active!</source>
        <translation>Nie udało się oznaczyć profilu jako aktywnego!</translation>
    </message>
    <message>
        <source>Profile parsing failed!</source>
        <translation>Analiza profilu nie powiodła się!</translation>
    </message>
    <message>
        <source>Could not upload profile number:</source>
        <translation>Nie udało się wysłać profilu numer:</translation>
    </message>
    <message>
        <source>Could not load profile number:</source>
        <translation>Nie udało się wczytać profilu numer:</translation>
    </message>
    <message>
        <source>Could not load step number:</source>
        <translation>Nie udało się wczytać kroku numer:</translation>
    </message>
    <message>
        <source>Profile upload to device failed!</source>
        <translation>Wysłanie profilu do urządzenia nie powiodło się!</translation>
    </message>
    <message>
        <source>Error occurred when uploading step %1!</source>
        <translation>Wystąpił błąd podczas wysyłania kroku %1!</translation>
    </message>
    <message>
        <source>Please note that:</source>
        <translation>Uwaga:</translation>
    </message>
    <message>
        <source>Main profile information was uploaded to device.</source>
        <translation>Główne informacje profilu zostały wysłane do urządzenia.</translation>
    </message>
    <message>
        <source>Main profile information and steps of id: [%1] were uploaded to device.</source>
        <translation>Główne informacje profilu oraz kroki o id: [%1] zostały wysłane do urządzenia.</translation>
    </message>
    <message>
        <source>Could not load profile count!</source>
        <translation>Nie udało się wczytać liczby profili!</translation>
    </message>
    <message>
        <source>Could not load profile id number:</source>
        <translation>Nie udało się wczytać id profilu numer:</translation>
    </message>
    <message>
        <source>Could not load maximum step count!</source>
        <translation>Nie udało się wczytać maksymalnej liczby kroków!</translation>
    </message>
    <message>
        <source>Request to set sending interval failed!</source>
        <translation>Żądanie ustawienia interwału wysyłania nie powiodło się!</translation>
    </message>
    <message>
        <source>Could not start profile!</source>
        <translation>Nie udało się uruchomić profilu!</translation>
    </message>
    <message>
        <source>Could not reset profile!</source>
        <translation>Nie udało się zresetować profilu!</translation>
    </message>
    <message>
        <source>Force gauge not connected to a stand!</source>
        <translation>Siłomierz nie jest podłączony do statywu!</translation>
    </message>
    <message>
        <source>Stop the test or the data acquisition before loading data from a file!</source>
        <translation>Zatrzymaj test lub zbieranie danych przed załadowaniem danych z pliku!</translation>
    </message>
    <message>
        <source>Request to set position and speed failed!</source>
        <translation>Żądanie ustawienia pozycji i prędkości nie powiodło się!</translation>
    </message>
    <message>
        <source>Request to stop stand failed!</source>
        <translation>Żądanie zatrzymania statywu nie powiodło się!</translation>
    </message>
    <message>
        <source>Request to stop profile failed!</source>
        <translation>Żądanie zatrzymania profilu nie powiodło się!</translation>
    </message>
    <message>
        <source>The stand did not confirm that it stopped.</source>
        <translation>Statyw nie potwierdził zatrzymania.</translation>
    </message>
    <message>
        <source>Its crosshead may still be moving, and once it is disconnected the program can no longer stop it.&lt;br&gt;Disconnect anyway? Choose No to stay connected and stop it again.</source>
        <translation>Jego trawersa może nadal być w ruchu, a po rozłączeniu program nie będzie mógł już jej zatrzymać.&lt;br&gt;Rozłączyć mimo to? Wybierz „Nie”, aby pozostać połączonym i zatrzymać go ponownie.</translation>
    </message>
    <message>
        <source>Unknown position.&lt;br&gt;After switching on Stand has to move to home position in order to reset position counter&lt;br&gt;Would You like to move stand to home position now?&lt;br&gt;(You can do it later by hitting </source>
        <translation>Nieznana pozycja.&lt;br&gt;Po włączeniu statyw musi przejechać do pozycji bazowej, aby wyzerować licznik pozycji&lt;br&gt;Czy przesunąć statyw do pozycji bazowej teraz?&lt;br&gt;(Można to zrobić później, naciskając przycisk </translation>
    </message>
    <message>
        <source> button)&lt;br&gt;(Warning: Stand will start to move if You choose &quot;YES&quot;)</source>
        <translation>)&lt;br&gt;(Uwaga: statyw zacznie się poruszać, jeśli wybierzesz „TAK”)</translation>
    </message>
    <message>
        <source>Profile in the file is of different app than currently chosen.</source>
        <translation>Profil w pliku dotyczy innego programu niż obecnie wybrany.</translation>
    </message>
    <message>
        <source>Do you want to load it anyway?</source>
        <translation>Czy mimo to chcesz go wczytać?</translation>
    </message>
    <message>
        <source>The measurement cannot start now.
%1</source>
        <translation>Pomiar nie może się teraz rozpocząć.
%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Command failed!</source>
        <translation>Polecenie nie powiodło się!</translation>
    </message>
    <message>
        <source>Command timed out!</source>
        <translation>Upłynął czas oczekiwania na odpowiedź na polecenie!</translation>
    </message>
    <message>
        <source>Command was not sent!</source>
        <translation>Polecenie nie zostało wysłane!</translation>
    </message>
</context>
<context>
    <name>Ryn::StandLossWarning</name>
    <message>
        <source>Connection to the stand lost: its crosshead may still be moving, and the program can no longer stop it.
Disconnected from:</source>
        <translation>Utracono połączenie ze statywem: jego trawersa może nadal być w ruchu, a program nie może jej już zatrzymać.
Rozłączono z:</translation>
    </message>
</context>
</TS>
