# Run with -DIN=<polish .ts> -DOUT=<english .ts>.
# The English catalogue is the Polish one with every translation replaced by
# its source text: a .qm without entries would not install.
file(READ "${IN}" ts)
string(REGEX REPLACE "language=\"[^\"]*\"" "language=\"en_GB\"" ts "${ts}")
string(REGEX REPLACE
  "<source>([^<]*)</source>([ \t\r\n]*)<translation[^>]*>[^<]*</translation>"
  "<source>\\1</source>\\2<translation>\\1</translation>" ts "${ts}")
string(REGEX REPLACE
  "<source>([^<]*)</source>([ \t\r\n]*)<translation[^>]*/>"
  "<source>\\1</source>\\2<translation>\\1</translation>" ts "${ts}")
file(WRITE "${OUT}" "${ts}")
