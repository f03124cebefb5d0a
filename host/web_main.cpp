// The program's entry in the browser: the web backend, the data pack preloaded at /device,
// then the game's WinMain, as on the desktop.
#include "app/shell.h"
#include "host/help_card.h"
#include "platform/web/web_backend.h"
#include "platform/window.h"

int main() {
    web::Config config;
    config.deviceDir = "/device";
    config.helpText = host::HelpCardText();
    web::Install(config);
    static WCHAR commandLine[] = u"";
    int code = WinMain(nullptr, nullptr, commandLine, SW_SHOW);
    web::Ended(code);
    return code;
}
