// The castle duel: its start from the world's match record, its own seeded generator, the per-side elf aura,
// the replay frames and the result record that goes back to the world.
#include "dunya/DenemeDunyasi.hpp"
#include "motor/console.hpp"
#include "motor/format.hpp"
#include "motor/label.hpp"
#include "sahne/zarvenik.hpp"
#include "savas/asker.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace oyun {

namespace {

constexpr std::string_view DUELLO_NOTU_ADI = "KALE_DUELLO_NOTU";
constexpr motor::Vec2 DUELLO_NOTU_KONUMU{990.0, 815.0};
constexpr int DUELLO_NOTU_FONT_BOYUTU = 20;
constexpr int DUELLO_NOTU_Z = 190;

// The match id as text whatever JSON made of it (a number as its digits); empty for none.
std::string mac_kimligi(const motor::Dictionary& mac)
{
    const motor::Variant id = mac.get("id");
    return id.is_null() ? std::string() : id.to_display_string();
}

// A side's participant record as the lobby member it plays as.
motor::Dictionary duello_uyesi(const motor::Dictionary& katilimci, bool bot, const char* takim)
{
    motor::Dictionary uye = katilimci.duplicate(true);
    uye.set("profil_id", katilimci.get("bot_id"));
    uye.set("bot", bot);
    uye.set("takim", takim);
    uye.set("slot", 1);
    return uye;
}

int aura_zirh_bonusu(std::int64_t yildiz)
{
    return yildiz >= 3 ? 10 : yildiz == 2 ? 5 : 0;
}

int aura_iyilesmesi(std::int64_t yildiz)
{
    return yildiz >= 3 ? 20 : yildiz == 2 ? 10 : 5;
}

} // namespace

void Zarvenik::kale_duello_baslat(const motor::Dictionary& mac, bool otomatik)
{
    kale_tekrar_kareleri = motor::Array();
    kale_duello_modu = true;
    kale_duello_mac = mac.duplicate(true);
    kale_duello_otomatik = otomatik;
    kale_duello_sonuc = motor::Dictionary();
    kale_duello_tur = 0;
    kale_duello_bos_sure = 0.0;
    kale_duello_aura = motor::Dictionary();
    // Our fixed FNV-1a of the id: the same seed on every build and after a restart.
    kale_duello_rng.seed(fnv1a_32(mac_kimligi(kale_duello_mac)));

    // The scene plays the left participant, with his army and technologies.
    const motor::Dictionary sol = kale_duello_mac.get_dictionary("sol");
    const motor::Dictionary sag = kale_duello_mac.get_dictionary("sag");
    aktif_oyuncu_irki = sol.get_string("irk");
    asker_gelisimleri = sol.get_dictionary("asker_gelisimleri").duplicate(true);
    oyuncu_teknolojileri = sol.get_dictionary("teknolojiler").duplicate(true);
    klan_teknolojileri = sol.get_dictionary("klan_teknolojileri").duplicate(true);

    aktif_test_lobisi = motor::Dictionary{{"lobi_id", kale_duello_mac.get("id")},
                                          {"uyeler", motor::Array{duello_uyesi(sol, otomatik, "saldiran"),
                                                                  duello_uyesi(sag, true, "savunan")}}};
    test_savasi_aktif = true;
    test_savas_turu = "pvp";
    _elf_aurasini_sifirla();
    _test_rekabet_savasini_yukle("pvp");
    _test_bot_savas_durumlarini_hazirla();
    _asker_secimlerini_irka_gore_guncelle();
    _oyuncu_ana_kale_gorselini_guncelle();

    const std::string sol_ad = sol.get_string("ad");
    const std::string sag_ad = sag.get_string("ad");
    if (motor::Label* baslik = bolum_label.get())
        baslik->set_text(
            motor::format(Dil::cevir("KALE 1V1 · %s / %s"), {sol_ad.empty() ? std::string("SEN") : sol_ad,
                                                             sag_ad.empty() ? Dil::cevir("Rakip") : sag_ad}));

    if (kale_duello_hizli)
        return;
    // The world's runner leaves a match alone while its duel is shown.
    if (motor::Node* dunya = _hazir_dunya_dugumu_al())
        _dunya_canli_kale_oyunu_ayarla(dunya);
    if (!find_child(std::string(DUELLO_NOTU_ADI), false)) {
        auto not_yazisi = std::make_unique<motor::Label>(std::string(DUELLO_NOTU_ADI),
                                                         Dil::cevir("120 sn hareketsizlikte bot devralır."));
        not_yazisi->set_layout_direction(motor::LayoutDirection::LTR);
        Dil::konumla(not_yazisi.get(), DUELLO_NOTU_KONUMU);
        not_yazisi->set_font_size(DUELLO_NOTU_FONT_BOYUTU);
        not_yazisi->set_z_index(DUELLO_NOTU_Z);
        not_yazisi->set_mouse_filter(motor::MouseFilter::Ignore);
        Dil::kontrol_ekle(this, std::move(not_yazisi));
    }
}

void Zarvenik::_kale_duello_bitir(const std::string& kazanan, const std::string& neden)
{
    // A duel ends once: the result and the last frame are written by the first call alone.
    if (oyun_bitti)
        return;
    _kale_tekrar_kaydet();
    oyun_bitti = true;
    _tur_durumunu_dondur();
    // Unlike the other ends, a duel leaves no turn marked as running.
    tur_isleniyor = false;

    kale_duello_sonuc = motor::Dictionary{
        {"kazanan", kazanan},
        {"neden", neden},
        {"tur", kale_duello_tur},
        // The frames keep the raw health; the result never goes below 0.
        {"sol_can", std::max(0, ork_kale_cani)},
        {"sag_can", std::max(0, osmanli_portal_cani)},
        {"birlikler", savas_raporu.duplicate(true)},
        {"insan", !kale_duello_hizli},
        {"afk", kale_duello_otomatik && !kale_duello_hizli},
        // The frames are handed over, not copied: a duel's frames are complete once it ends, and the next
        // duel starts a new list, so the world's copy never changes under it (the hidden runner plays
        // thousands, and a copy would double the cost of every frame).
        {"tekrar", kale_tekrar_kareleri},
    };
    // A hidden duel is read by the world's runner; it reports nothing itself.
    if (kale_duello_hizli)
        return;

    if (motor::Node* dunya = _hazir_dunya_dugumu_al())
        _dunya_kale_macini_bitir(dunya, mac_kimligi(kale_duello_mac), kale_duello_sonuc);
    else
        motor::console_line("Dünya hazır değil; kale düellosunun sonucu kaydedilmedi: " +
                            mac_kimligi(kale_duello_mac));

    const char* sonuc = kazanan == "kale" ? "ZAFER" : kazanan == "portal" ? "YENİLGİ" : "BERABERE";
    _savas_sonucunu_raporla(Dil::cevir("KALE 1V1 · ") + Dil::cevir(sonuc) + "\n" + neden +
                            Dil::cevir("\nDiğer maçların için haritaya dön."));
}

void Zarvenik::_kale_tekrar_kaydet()
{
    if (!kale_duello_modu)
        return;
    motor::Array birimler;
    for (const std::shared_ptr<Asker>& asker : askerler) {
        if (!asker || asker->oluyor)
            continue;
        birimler.push_back(motor::Dictionary{
            {"tur", asker->tur},
            {"ikon", asker->ikon.empty() ? std::string("⚔") : asker->ikon},
            {"taraf", asker->taraf},
            {"slot", asker->slot},
            {"konum", asker->konum},
            {"can", asker->can},
        });
    }
    kale_tekrar_kareleri.push_back(motor::Dictionary{
        {"tur", kale_duello_tur},
        {"sol_can", ork_kale_cani},
        {"sag_can", osmanli_portal_cani},
        {"askerler", birimler},
    });
}

// ---- The duel's elf aura, one per side ----

void Zarvenik::_kale_duello_aura_ac(const std::string& taraf, int yildiz)
{
    if (kale_duello_aura.has(taraf))
        return;
    kale_duello_aura.set(taraf, std::clamp(yildiz, 1, 3));
    Asker kaynak;
    kaynak.taraf = taraf;
    kaynak.tur = "elf_aurasi";
    _savas_raporu_askerini_kaydet(kaynak);
    for (const std::shared_ptr<Asker>& asker : askerler) {
        if (asker)
            _kale_duello_aura_zirh(*asker);
    }
}

void Zarvenik::_kale_duello_aura_zirh(Asker& asker)
{
    const int bonus = aura_zirh_bonusu(kale_duello_aura.get_int(asker.taraf, 0));
    asker.zirh += std::max(0, bonus - asker.duello_aura_zirh.value_or(0));
    asker.duello_aura_zirh = bonus;
}

void Zarvenik::_kale_duello_aura_iyilestir(const std::string& taraf)
{
    const motor::Variant* yildiz = kale_duello_aura.find(taraf);
    if (!yildiz)
        return;
    const int iyilesme = aura_iyilesmesi(yildiz->as_int(1));
    Asker kaynak;
    kaynak.taraf = taraf;
    kaynak.tur = "elf_aurasi";
    for (const std::shared_ptr<Asker>& asker : askerler) {
        if (!asker || asker->oluyor || asker->taraf != taraf)
            continue;
        const int miktar = std::max(0, std::min(iyilesme, asker->max_can - asker->can));
        if (miktar <= 0)
            continue;
        asker->can += miktar;
        _savas_raporu_iyilesme_kaydet(kaynak, miktar);
        _asker_yazisini_guncelle(*asker);
    }
}

} // namespace oyun

namespace oyun {

// ---- The world node's side of a shown duel ----

void Zarvenik::_dunya_kale_macini_bitir(motor::Node* dunya, const std::string& mac_id,
                                        const motor::Dictionary& sonuc)
{
    if (DenemeDunyasi* d = deneme_dunyasi(dunya))
        d->kale_macini_bitir(mac_id, sonuc);
}

void Zarvenik::_dunya_canli_kale_oyunu_ayarla(motor::Node* dunya)
{
    if (DenemeDunyasi* d = deneme_dunyasi(dunya))
        d->canli_kale_oyunu = motor::Weak<motor::Node>(this);
}

} // namespace oyun
