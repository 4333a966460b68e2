// A battle scene for the soldier tests: the main scene's nodes without start-up, hooks that record their
// calls.
#pragma once

#include "motor/controls.hpp"
#include "motor/sprite.hpp"
#include "savas/asker.hpp"
#include "sahne/zarvenik.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace oyun_test {

using oyun::Asker;

class KayitciSahne : public oyun::Zarvenik
{
public:
    // With the main scene's nodes (battlefield, cells of lanes 1 and 2, buttons), never added to a tree.
    explicit KayitciSahne(bool dugumlerle = true)
    {
        if (dugumlerle) {
            oyun::ana_sahne_dugumlerini_kur(*this);
            _sahne_dugumlerini_bul();
        }
    }

    // Every hook call in order, as "name" or "name:detail".
    std::vector<std::string> cagrilar;
    // Titles handed to the result screen, and duel ends as "winner|reason".
    std::vector<std::string> basliklar;
    std::vector<std::string> duello_sonlari;
    // Units that count as unlocked; empty set with `hepsi_acik` means everything is open.
    std::set<std::string> acik_askerler;
    bool hepsi_acik = true;
    // Give new units an animated sprite picture (as the unit display will).
    bool resimli_asker = false;
    int profil_kayit_sayisi = 0;
    int kalan_boss_hakki = 3;
    // A stand-in world node for the raid end; null means no ready world.
    motor::Node* dunya = nullptr;
    bool dunya_kaydeder = true;
    // What the map-castle booking answers.
    bool harita_kale_islenir = true;
    std::string dunya_kale_sahibi;

    void kaydet(std::string c) { cagrilar.push_back(std::move(c)); }
    bool cagrildi_mi(const std::string& c) const
    {
        for (const auto& x : cagrilar)
            if (x == c)
                return true;
        return false;
    }

    bool _asker_acik_mi(const std::string& asker_turu) override
    {
        return hepsi_acik || acik_askerler.count(asker_turu) > 0;
    }
    void _asker_gorsellerini_olustur(Asker& a) override
    {
        kaydet("gorsel");
        // Fast mode's bare label is the real one: it adds nothing to the scene.
        if (kale_duello_hizli)
            Zarvenik::_asker_gorsellerini_olustur(a);
        if (!resimli_asker || kale_duello_hizli)
            return;
        a.label = add<motor::AnimatedSprite2D>("ASKER_RESMI");
        a.can_yazisi = add<motor::Label>("CAN_YAZISI");
        a.can_bar = add<motor::ColorRect>("CAN_BAR");
        a.yildiz_yazisi = add<motor::Label>("YILDIZ_YAZISI");
    }
    void _savas_raporu_askerini_kaydet(const Asker&) override { kaydet("rapor"); }
    void _savas_raporu_deger_ekle(const Asker& a, const std::string& alan, int miktar) override
    {
        kaydet("rapor_deger:" + a.tur + ":" + alan + ":" + std::to_string(miktar));
    }
    void _savas_raporu_hasar_kaydet(const Asker& s, const Asker& h, int hasar, int zirh) override
    {
        kaydet("rapor_hasar:" + s.tur + ">" + h.tur + ":" + std::to_string(hasar) + ":" +
               std::to_string(zirh));
    }
    void _oyuncu_teknoloji_bonuslarini_askere_uygula(Asker& a) override
    {
        kaydet("teknoloji");
        Zarvenik::_oyuncu_teknoloji_bonuslarini_askere_uygula(a);
    }
    void _elf_aurasi_zirh_bonusunu_uygula(Asker& a) override
    {
        kaydet(a.gecici_hasar_katsayisi ? "elf_zirh:elf_alanlari_var" : "elf_zirh");
    }
    void _asker_animasyonunu_degistir(Asker&, const std::string& tip) override { kaydet("animasyon:" + tip); }
    void _elf_aurasi_askere_kalici_etki_uygula(Asker&) override { kaydet("elf_kalici"); }
    void _elf_aura_gorseli_ekle(Asker&) override { kaydet("elf_halka"); }
    void _kale_duello_aura_zirh(Asker& a) override
    {
        kaydet(askerler_icinde_mi(&a) ? "duello_zirh:listede" : "duello_zirh");
    }
    void _askeri_yerine_koy(Asker& a) override
    {
        kaydet(askerler_icinde_mi(&a) ? "yerine_koy:listede" : "yerine_koy");
    }
    void _asker_yazisini_guncelle(Asker&) override { kaydet("yazi"); }
    void _elf_aurasi_gorselini_guncelle(Asker&) override { kaydet("halka_guncelle"); }

    void _kul_kaynaginin_yaniklarini_sil(const Asker&) override { kaydet("kul_sil"); }
    void _gunah_tasiyicisi_olumden_guc_al(Asker&) override { kaydet("gunah"); }
    void _nekromansir_olum_sayaci_arttir(const Asker& a) override
    {
        // Still listed while the on-death hooks run.
        kaydet(askerler_icinde_mi(&a) ? "nekromansir:listede" : "nekromansir");
    }
    void _ses_efekti_cal(const std::string& efekt, double, int) override { kaydet("ses:" + efekt); }
    void _asker_saldiri_efekti_cal(const Asker&) override { kaydet("saldiri_sesi"); }

    void _savas_sonucunu_raporla(const std::string& baslik) override { basliklar.push_back(baslik); }
    void _kale_duello_bitir(const std::string& kazanan, const std::string& neden) override
    {
        duello_sonlari.push_back(kazanan + "|" + neden);
    }
    bool _yerel_oyuncu_profilini_kaydet() override
    {
        ++profil_kayit_sayisi;
        return true;
    }
    int _gunluk_kalan_hak_al(const std::string& tur) override { return tur == "boss" ? kalan_boss_hakki : 0; }
    motor::Dictionary _hikaye_zafer_odulunu_ver(int bolum) override
    {
        return motor::Dictionary{{"verildi", true}, {"yazi", "ödül " + std::to_string(bolum)}};
    }
    motor::Dictionary _harita_bossu_zafer_odulunu_ver() override
    {
        return motor::Dictionary{{"yazi", "boss ödülü"}};
    }
    motor::Dictionary _osmanli_devriyesi_zafer_odulunu_ver(int seviye) override
    {
        return motor::Dictionary{{"yazi", "devriye " + std::to_string(seviye)}};
    }
    std::string _asi_komutan_zaferini_kaydet() override { return "asi ödülü"; }
    std::string _kizilkan_zafer_odulunu_ver() override { return "kızılkan ödülü"; }
    std::string _arena_sonucunu_isle(const std::string& sonuc) override { return "arena " + sonuc; }
    bool _harita_kale_mac_sonucunu_kaydet(bool) override
    {
        kaydet("harita_kale_mac");
        if (harita_kale_islenir)
            son_kale_turnuva_odul_yazisi = "turnuva ödülü";
        return harita_kale_islenir;
    }
    motor::Node* _deneme_dunyasi_al() override { return dunya; }
    motor::Node* _hazir_dunya_dugumu_al() override { return dunya; }
    bool _dunya_aylik_baskin_sonucunu_kaydet(motor::Node*, const motor::Dictionary&, bool kazandin) override
    {
        kaydet(std::string("baskin_kaydi:") + (kazandin ? "1" : "0"));
        return dunya_kaydeder;
    }
    std::string _dunya_kale_sahibi_al(motor::Node*, const std::string&) override { return dunya_kale_sahibi; }
    void _dunya_bot_boss_bitir(motor::Node*, const std::string& profil_id, const std::string& bilet, bool,
                               int) override
    {
        kaydet("bot_boss_bitir:" + profil_id + ":" + bilet);
    }
    void _dunyayi_kaydet(motor::Node*) override { kaydet("dunya_kaydet"); }

    // The last spawned record (tests check the size first).
    std::shared_ptr<Asker> son() const { return askerler.empty() ? nullptr : askerler.back(); }

    using Zarvenik::_sahne_dugumlerini_bul;
};

// Runs a battle coroutine that must finish within the call (no real waits in these tests).
template <class T> void bitir(motor::Task<T> gorev)
{
    ASSERT_TRUE(gorev.done());
}

} // namespace oyun_test
