// The text facade `Dil`: finds the language service by name and forwards to it, with a fallback for each call
// when there is none (tools, tests, bare objects), and the display-name tables of races, units and statuses.
#pragma once

#include "yerellestirme/DilDestegi.hpp"
#include "motor/math.hpp"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace motor {
class Node;
class Control;
} // namespace motor

namespace oyun {

struct AdSatiri
{
    std::string_view anahtar;
    std::string_view ad; // Turkish, translated when shown
};

inline constexpr std::array<AdSatiri, 5> IRK_ADLARI = {{
    {"ork", "ORK"},
    {"elf", "ELF"},
    {"nekromans", "NEKROMANS"},
    {"iblis", "İBLİS"},
    {"osmanli", "OSMANLI"},
}};

inline constexpr std::array<AdSatiri, 40> BIRLIK_ADLARI = {{
    {"elf_aurasi", "Elf Aurası"},
    {"ingiliz_okcusu", "İngiliz Okçusu"},
    {"viking_savasci", "Viking Savaşçı"},
    {"fransiz_atlisi", "Fransız Atlısı"},
    {"iskelet_savasci", "İskelet Savaşçı"},
    {"iskelet_okcu", "İskelet Okçu"},
    {"olu_saman", "Ölü Şaman"},
    {"ruh_emici", "Ruh Emici"},
    {"dehset_lordu", "Dehşet Lordu"},
    {"kizilkan_kobra_yilani", "Kızılkan Kobra Yılanı"},
    {"kucuk_kobra", "Küçük Kobra"},
    {"kizilkan_aslan", "Kızılkan Aslan"},
    {"kizilkan_domuz", "Kızılkan Domuz"},
    {"kizilkan_goril", "Kızılkan Goril"},
    {"kucuk_maymun", "Küçük Maymun"},
    {"kizilkan_karinca", "Kızılkan Karınca"},
    {"kizilkan_azap", "Kızılkan Azap"},
    {"kizilkan_okcu", "Kızılkan Okçu"},
    {"kizilkan_akinci", "Kızılkan Akıncı"},
    {"kizilkan_tokatci", "Kızılkan Tokatçı"},
    {"kizilkan_atli_okcu", "Kızılkan Atlı Okçu"},
    {"mizrakli_elf", "Mızraklı Elf"},
    {"okcu_elf", "Okçu Elf"},
    {"yasli_agac", "Yaşlı Ağaç"},
    {"karanlik_elf", "Karanlık Elf"},
    {"okcu", "Osmanlı Okçu"},
    {"azap", "Azap"},
    {"akinci", "Akıncı"},
    {"tokatci", "Tokatçı"},
    {"atli_okcu", "Atlı Okçu"},
    {"ork_milisi", "Ork Milis"},
    {"ork_okcu", "Ork Okçu"},
    {"zirhli_ork", "Zırhlı Ork"},
    {"atli_ork", "Atlı Ork"},
    {"tecrubeli_ork", "Tecrübeli Ork"},
    {"kor_iblisi", "Kor İblisi"},
    {"kan_pencesi", "Kan Pençesi"},
    {"kul_aticisi", "Kül Atıcısı"},
    {"gunah_tasiyicisi", "Günah Taşıyıcısı"},
    {"azap_lordu", "Azap Lordu"},
}};

inline constexpr std::array<AdSatiri, 22> DURUM_ADLARI = {{
    {"bekleme", "Bekleme"},
    {"kayit", "Kayıt"},
    {"hazirlik", "Hazırlık"},
    {"taslak", "Taslak"},
    {"savas", "Savaş"},
    {"bitti", "Bitti"},
    {"ek_hazirlik", "Ek hazırlık"},
    {"ek_savas", "Ek savaş"},
    {"hazir", "Hazır"},
    {"davet", "Davet"},
    {"oyuncu_bekleniyor", "Oyuncu bekleniyor"},
    {"basladi", "Başladı"},
    {"tamamlandi", "Tamamlandı"},
    {"hukmen", "Hükmen"},
    {"iptal", "İptal"},
    {"acik", "Açık"},
    {"kapali", "Kapalı"},
    {"davet_bekliyor", "Davet bekleniyor"},
    {"lider_hazir", "Lider hazır"},
    {"davet_edildi", "Davet edildi"},
    {"davetler_gonderildi", "Davetler gönderildi"},
    {"bekliyor", "Bekliyor"},
}};

class DilArayuzu
{
public:
    DilArayuzu() = delete;

    // The root child "DilDestegi" of the running scene tree, or null.
    static DilDestegi* servis();

    static std::string cevir(std::string_view kaynak);
    // A Turkish text that means different things in different places, translated by its context entry
    // (DilDestegi::baglamli_cevir); the text unchanged without the service.
    static std::string baglamli_cevir(std::string_view anahtar, std::string_view kaynak);
    static std::string bicimli_cevir(std::string_view metin);
    static std::string sistem_metni_cevir(std::string_view mesaj);
    static std::string dil_sec(std::string_view secim);
    static std::string etkin_dil_adi();
    static bool sagdan_sola_mi();
    // Shrinks a label's or button's font size from `taban_boyut` until its widest line fits `genislik`.
    static void metni_sigdir(motor::Control* kontrol, int taban_boyut, double genislik);
    static void konumla(motor::Node* dugum, motor::Vec2 konum);
    // Adds `cocuk` under `ebeveyn` and returns it; a control keeps its fixed position and its size.
    static motor::Node* kontrol_ekle(motor::Node* ebeveyn, std::unique_ptr<motor::Node> cocuk);
    template <class T> static T* kontrol_ekle(motor::Node* ebeveyn, std::unique_ptr<T> cocuk)
    {
        return static_cast<T*>(kontrol_ekle(ebeveyn, std::unique_ptr<motor::Node>(std::move(cocuk))));
    }

    // Subscribes a method of `hedef` to the language switch, unless it is already subscribed; the
    // connection dies with `hedef`.
    template <class T, class R> static void degisime_baglan(T* hedef, R (T::*yontem)())
    {
        DilDestegi* s = servis();
        if (!s || !hedef || s->dil_degisti.is_connected(hedef, yontem))
            return;
        s->dil_degisti.connect(hedef, yontem);
    }

    static std::string irk_adi(std::string_view irk);
    static std::string birlik_adi(std::string_view birlik);
    static std::string durum_adi(std::string_view durum);
};

using Dil = DilArayuzu;

} // namespace oyun
