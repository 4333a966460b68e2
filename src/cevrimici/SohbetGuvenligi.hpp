// The chat-safety overlay: the chat rules and their acceptance, reporting another player's message, and
// blocking and unblocking players through the world's social endpoints.
#pragma once

#include "motor/basic_controls.hpp"
#include "motor/button.hpp"
#include "motor/label.hpp"
#include "motor/task.hpp"
#include "motor/variant.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace oyun {

class TamSunucuOyunu;

class SohbetGuvenligi : public motor::ColorRect
{
public:
    // Above the menu layer and the battle's own overlays; dialogs still come on top of it.
    static constexpr int KATMAN_Z = 850;

    struct Neden
    {
        std::string_view kod;
        std::string_view etiket;
    };
    static constexpr std::array<Neden, 5> NEDENLER = {{
        {"harassment", "Taciz / tehdit"},
        {"hate", "Nefret söylemi"},
        {"sexual", "Cinsel / uygunsuz içerik"},
        {"spam", "Spam"},
        {"other", "Diğer ihlal"},
    }};

    explicit SohbetGuvenligi(TamSunucuOyunu* oyun);

    // Builds the column (once) and loads the record.
    void kur();
    // Loads the record and rebuilds the pickers.
    motor::Task<void> yenile();
    // Runs one action ("accept", "report", "block", "unblock") with its body.
    motor::Task<void> islem(std::string eylem, motor::Dictionary govde);
    // The player's name in the world view, or the id.
    std::string oyuncu_adi(const std::string& kimlik) const;

    // The pickers' and buttons' presses (what a click does).
    void kabul_et();
    void bildir();
    void engelle();
    void engeli_kaldir();
    void kapat();

    motor::Weak<TamSunucuOyunu> oyun;
    motor::Dictionary durum;
    // The reportable messages in picker order.
    std::vector<motor::Dictionary> satirlar;
    // The blocked players' ids in picker order.
    std::vector<std::string> engelliler;
    motor::Weak<motor::OptionButton> mesaj;
    motor::Weak<motor::OptionButton> neden;
    motor::Weak<motor::OptionButton> engelli;
    motor::Weak<motor::Label> sonuc;
    motor::Weak<motor::CheckBox> kabul;
    motor::Weak<motor::Button> onay;
    bool mesgul = false;
    bool yuklendi = false;

protected:
    void _ready() override;

private:
    // "/v2/worlds/<world>/social", and the same + "/" + action.
    std::string yol(std::string_view eylem = {}) const;
    void sonuc_yaz(const std::string& metin);
    void kaydi_sakla(const motor::Dictionary& kayit);
    void secicileri_kur();
    bool kuruldu_ = false;
};

} // namespace oyun
