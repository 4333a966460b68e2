// The hidden match runner: plays the castle duels nobody attends, one after another, in a hidden battle
// scene in fast mode, yielding a frame every fourth enemy turn and after each match.
#include "dunya/DenemeDunyasi.hpp"

#include "dunya/kayit_degerleri.hpp"
#include "motor/console.hpp"
#include "motor/scene_tree.hpp"
#include "sahne/zarvenik.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <vector>

namespace oyun {

namespace {

// Yield to the frame after this many enemy turns, so the game stays responsive during a campaign.
constexpr int TUR_ARALIGI = 4;

} // namespace

bool DenemeDunyasi::_gizli_sahne_hazirla(motor::Weak<Zarvenik>& gizli)
{
    if (gizli)
        return true;
    std::unique_ptr<Zarvenik> sahne = gizli_sahne_olustur ? gizli_sahne_olustur() : zarvenik_sahnesi_olustur();
    if (!sahne)
        return false;
    // Set before it joins the tree, so its start-up stops after the battle interface and makes no sound.
    sahne->kale_duello_modu = true;
    sahne->kale_duello_hizli = true;
    sahne->hide();
    gizli = Dil::kontrol_ekle(this, std::move(sahne));
    return static_cast<bool>(gizli);
}

motor::Task<void> DenemeDunyasi::_kale_maclarini_isle()
{
    if (kale_kosucusu_aktif)
        co_return;
    kale_kosucusu_aktif = true;
    kale_isleniyor = true;
    motor::Weak<Zarvenik> gizli;

    // Ids, not records: the world may change at every yield, so each match is found again by its id.
    std::vector<std::string> kimlikler;
    for (const motor::Variant& mac : DUELLO::bekleyenler(servis))
        kimlikler.push_back(mac.as_dictionary().get_string("id"));

    for (const std::string& kimlik : kimlikler) {
        motor::Dictionary mac = DUELLO::mac_al(servis, kimlik);
        if (mac.empty() || mac.get_string("durum") == "bitti")
            continue;
        if (mac.get_dictionary("sol").get_string("bot_id") == SERVIS::YEREL_OYUNCU) {
            const auto* canli = dynamic_cast<const Zarvenik*>(canli_kale_oyunu.get());
            if (canli && canli->is_inside_tree() && !canli->oyun_bitti &&
                canli->kale_duello_mac.get_string("id") == kimlik)
                continue;
            const motor::SceneTree* agac = tree();
            if (agac && agac->has_meta(std::string(DUELLO_MAC_ANAHTARI)))
                continue;
            // The player left his live duel: it waits again until its deadline.
            if (mac.get_string("durum") == "oynaniyor")
                mac.set("durum", "bekliyor");
            if (SERVIS::simdi() <= kayit::tam(mac, "son_katilim"))
                continue;
        }
        if (!_gizli_sahne_hazirla(gizli))
            break;

        Zarvenik* sahne = gizli.get();
        sahne->kale_duello_baslat(mac.duplicate(true), true);
        bool durdur = false;
        while (!durdur && !sahne->oyun_bitti) {
            const int onceki_tur = sahne->bot_turu;
            co_await sahne->tur_bitir();
            sahne = gizli.get();
            if (!sahne || !tree()) {
                durdur = true;
                break;
            }
            if (sahne->oyun_bitti)
                break;
            // A turn that did not run would repeat forever.
            if (sahne->bot_turu == onceki_tur) {
                motor::console_error("Gizli kale düellosu ilerlemedi, oynatma durdu: " + kimlik);
                durdur = true;
                break;
            }
            if (sahne->bot_turu % TUR_ARALIGI == 0) {
                co_await motor::next_frame(*tree());
                sahne = gizli.get();
                if (!sahne || !tree())
                    durdur = true;
            }
        }
        if (durdur)
            break;

        DUELLO::kaydet(servis, kimlik, sahne->kale_duello_sonuc);
        if (!kaydet())
            break;
        degisti.emit();
        if (!tree())
            break;
        co_await motor::next_frame(*tree());
        if (!tree())
            break;
    }

    // Queued: the scene's own deferred work of this frame may still name it.
    if (Zarvenik* sahne = gizli.get())
        sahne->queue_free();
    kale_isleniyor = false;
    kale_kosucusu_aktif = false;
}

} // namespace oyun
