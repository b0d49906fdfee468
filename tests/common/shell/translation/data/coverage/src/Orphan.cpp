// A class whose declaration the scanner cannot see: its context is a guess.
QString Orphan::text()
{
    return tr("Orphan text");
}
