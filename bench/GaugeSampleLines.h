#pragma once

// The force gauge's sample stream as the link receives it.
#include <QByteArray>

#include <cstdio>

namespace Bench {

// `count` sample lines ("-250.00\r\n" ... "249.75\r\n"), as a gauge sends them.
inline QByteArray gaugeSampleLines(int count)
{
    QByteArray all;
    all.reserve(count * 10);
    for (int i = 0; i < count; ++i) {
        char line[32];
        const int n = std::snprintf(line, sizeof line, "%.2f\r\n", (i % 2000) * 0.25 - 250.0);
        all.append(line, n);
    }
    return all;
}

} // namespace Bench
