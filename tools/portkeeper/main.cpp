#include "tools/portkeeper/FirewallRuleTool.h"

#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include "tools/portkeeper/UnicodeText.h"
#include "tools/portkeeper/WindowsFirewall.h"

// The wide command line carries every character whatever the console code page; the tool
// works on its UTF-8 form.
int wmain(int argc, wchar_t* argv[])
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(Portkeeper::unicodeStringToUtf8(argv[i]));
    Portkeeper::WindowsFirewall firewall;
    Portkeeper::FirewallRuleTool tool({firewall, std::cout});
    return tool.run(arguments);
}
#else
#include "tools/portkeeper/FileFirewall.h"

int main(int argc, char* argv[])
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    Portkeeper::FileFirewall firewall(Portkeeper::FileFirewall::rulesFilePath());
    Portkeeper::FirewallRuleTool tool({firewall, std::cout});
    return tool.run(arguments);
}
#endif
