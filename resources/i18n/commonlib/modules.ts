<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>DevNetworkInterface</name>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>błąd</translation>
    </message>
    <message>
        <source>server</source>
        <translation>serwer</translation>
    </message>
    <message>
        <source>client</source>
        <translation>klient</translation>
    </message>
    <message>
        <source>server/client</source>
        <translation>serwer/klient</translation>
    </message>
</context>
<context>
    <name>Common::Communication::UnreachableTrProvider</name>
    <message>
        <source>Device not reachable (address not obtained from DHCP server)</source>
        <translation>Urządzenie nieosiągalne (nie uzyskano adresu z serwera DHCP)</translation>
    </message>
    <message>
        <source>Device not reachable (address obtained from DHCP not in local subnet)</source>
        <translation>Urządzenie nieosiągalne (adres uzyskany z DHCP spoza podsieci lokalnej)</translation>
    </message>
    <message>
        <source>Device not reachable (address set in device not in local subnet)</source>
        <translation>Urządzenie nieosiągalne (adres ustawiony w urządzeniu spoza podsieci lokalnej)</translation>
    </message>
    <message>
        <source>Device not reachable (DHCP device can not reach comp (wrong subnet))</source>
        <translation>Urządzenie nieosiągalne (urządzenie DHCP nie może połączyć się z komputerem (zła podsieć))</translation>
    </message>
    <message>
        <source>Device not reachable (device can not reach comp (wrong subnet))</source>
        <translation>Urządzenie nieosiągalne (urządzenie nie może połączyć się z komputerem (zła podsieć))</translation>
    </message>
    <message>
        <source>Device not reachable (device can not reach comp (wrong remote ip setting))</source>
        <translation>Urządzenie nieosiągalne (urządzenie nie może połączyć się z komputerem (złe ustawienie zdalnego IP))</translation>
    </message>
    <message>
        <source>Device not reachable (wrong transport protocol setting)</source>
        <translation>Urządzenie nieosiągalne (złe ustawienie protokołu transportowego)</translation>
    </message>
    <message>
        <source>Unknown reason</source>
        <translation>Nieznana przyczyna</translation>
    </message>
</context>
<context>
    <name>Common::DialogWhyUnreachable</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Following settings has to be changed in order for device to be reachable</source>
        <translation>Aby urządzenie było osiągalne, należy zmienić następujące ustawienia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Apply and connect</source>
        <translation>Zastosuj i połącz</translation>
    </message>
    <message>
        <source>It looks like device IP address (obtained from DHCP server) is not reachable.
&#xd;
&#xd;You can either
&#xd;  Click CANCEL and correct DHCP server settings
&#xd;or
&#xd;  Switch to static IP by changing following settings:</source>
        <translation>Wygląda na to, że adres IP urządzenia (uzyskany z serwera DHCP) jest nieosiągalny.
&#xd;
&#xd;Możesz
&#xd;  kliknąć ANULUJ i poprawić ustawienia serwera DHCP
&#xd;lub
&#xd;  przejść na statyczny adres IP, zmieniając następujące ustawienia:</translation>
    </message>
    <message>
        <source>Remote IP</source>
        <translation>Zdalne IP</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokół</translation>
    </message>
    <message>
        <source>Current value</source>
        <translation>Bieżąca wartość</translation>
    </message>
    <message>
        <source>Allowed values</source>
        <translation>Dozwolone wartości</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>Nowa wartość</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statyczny</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamiczny</translation>
    </message>
    <message>
        <source>Static/Dynamic</source>
        <translation>Statyczny/Dynamiczny</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Maska sieci</translation>
    </message>
</context>
</TS>
