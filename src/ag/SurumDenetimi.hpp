// The update notice: reads the client-versions manifest and offers a newer build at a calm moment.
#pragma once

#include "motor/node.hpp"
#include "motor/object.hpp"
#include "motor/task.hpp"
#include "motor/variant.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace motor {
class ConfirmationDialog;
}

namespace oyun {

class OyunSunucusu;

class SurumDenetimi : public motor::Node
{
public:
    static constexpr const char* MANIFEST = "/downloads/client-versions.json";
    static constexpr const char* PENCERE_ADI = "YENI_SURUM_UYARISI";
    static constexpr std::int64_t KONTROL_ARALIGI_MS = 60000;

    SurumDenetimi();

    motor::Weak<OyunSunucusu> cloud;
    std::string channel;
    std::int64_t installed = 0;
    bool checking = false;
    std::int64_t last_check = -KONTROL_ARALIGI_MS;
    std::int64_t shown_code = 0;
    motor::Dictionary pending;
    motor::Weak<motor::ConfirmationDialog> dialog;
    // The update pages (settings); newer() builds the candidate's address from them.
    std::string store_page;
    std::string download_page;

    // Keeps the connection, reads the program settings and checks by a deferred call, and again whenever the
    // program returns to the foreground.
    void kur(OyunSunucusu* sunucu);
    motor::Task<void> kontrol_et();

    // The candidate {code, name, url} of `channel` in the manifest's data when its code beats `installed`.
    static motor::Dictionary newer(const motor::Dictionary& manifest, std::string_view channel,
                                   std::int64_t installed, std::string_view store_page,
                                   std::string_view download_page);
    motor::Dictionary newer(const motor::Dictionary& manifest, std::string_view channel,
                            std::int64_t installed) const
    {
        return newer(manifest, channel, installed, store_page, download_page);
    }

protected:
    void _process(double delta) override;

private:
    void ertelenmis_kontrol();
    void pencereyi_ac(const motor::Dictionary& aday);
};

} // namespace oyun
