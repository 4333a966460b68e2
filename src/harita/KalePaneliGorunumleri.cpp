// The castle panels' texts and button states over the world record.
#include "harita/KalePaneliGorunumleri.hpp"

#include "dunya/AylikBaskinServisi.hpp"
#include "dunya/DenemeDunyasiServisi.hpp"
#include "dunya/KaleDuelloServisi.hpp"
#include "dunya/kayit_degerleri.hpp"
#include "motor/format.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "yerellestirme/buyuk_harf.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace oyun {

namespace {

// Turns the world record and the map's castle data into finished texts, colours and button states,
// without changing either. bilgi_paneli_gorunumu makes the info panel's rows and buttons from the
// values handed to it. kampanya_gorunumu first builds a common text, then either puts an active
// raid's text in front of it and returns, or adds the front's lines and the last raid. Its button
// is decided in steps where a later step overrides an earlier one, so their order matters. The
// race words come from one fixed table, and the small helpers supply fallbacks for unknown races
// and empty names.
struct IrkKelimeleri
{
    std::string_view irk;
    std::string_view ad;
    std::string_view baslik;
};

constexpr std::array<IrkKelimeleri, 5> IRK_KELIMELERI = {{
    {"elf", "Elfler", "ELF KALESİ"},
    {"ork", "Orklar", "ORK KALESİ"},
    {"nekromans", "Nekromanslar", "NEKROMANS KALESİ"},
    {"iblis", "İblisler", "İBLİS KALESİ"},
    {"osmanli", "Osmanlı ve Müttefikleri", "OSMANLI KALESİ"},
}};

// Returns a pointer into the constant table, valid for the whole run, or null for a race that is
// not listed. Callers must handle the null.
const IrkKelimeleri* kelimeler(std::string_view irk)
{
    for (const IrkKelimeleri& k : IRK_KELIMELERI)
        if (k.irk == irk)
            return &k;
    return nullptr;
}

// The colour 28 % of the way to white.
motor::Color acilmis(motor::Color c)
{
    // A channel at 0 becomes 0.28, one at 0.5 becomes 0.64 and one at 1 stays there, so the result
    // cannot leave the 0 to 1 range. Alpha is kept.
    constexpr float t = 0.28f;
    return {c.r + (1.0f - c.r) * t, c.g + (1.0f - c.g) * t, c.b + (1.0f - c.b) * t, c.a};
}

using S = DenemeDunyasiServisi;
constexpr std::string_view YEREL = S::YEREL_OYUNCU;

// Entries that are not strings are passed over, so a malformed list cannot match.
bool listede(const motor::Array& liste, std::string_view kimlik)
{
    for (const motor::Variant& v : liste)
        if (v.is_string() && v.as_string_view() == kimlik)
            return true;
    return false;
}

// The keys of a record of numbered entries (days, months), highest number first.
std::vector<std::string> azalan_anahtarlar(const motor::Dictionary& kayit)
{
    std::vector<std::pair<std::int64_t, std::string>> sirali;
    for (const auto& [anahtar, deger] : kayit) {
        const std::string metin = anahtar.as_string();
        std::int64_t sayi = 0;
        // A key counts when it is made of digits alone and has at most 14 of them, which keeps
        // std::stoll clear of overflow and of failed conversions. Keys such as "", "-5" or "x" are
        // left out.
        bool sayi_mi = !metin.empty();
        for (char c : metin)
            sayi_mi = sayi_mi && c >= '0' && c <= '9';
        if (sayi_mi && metin.size() < 15)
            sayi = std::stoll(metin);
        else
            continue;
        sirali.emplace_back(sayi, metin);
    }
    // Keys "9", "x" and "10" come back as "10", "9". The original text is returned, not the
    // number, so that callers can look the entry up again; "07" and "7" have equal value and keep
    // their record order.
    std::stable_sort(sirali.begin(), sirali.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> sonuc;
    for (auto& [sayi, metin] : sirali)
        sonuc.push_back(std::move(metin));
    return sonuc;
}

std::string ad_ya_da(const motor::Dictionary& kayit, std::string_view yedek)
{
    const std::string ad = kayit.get_string("ad");
    return ad.empty() ? std::string(yedek) : ad;
}

} // namespace

std::string harita_irk_adi(std::string_view irk)
{
    if (const IrkKelimeleri* k = kelimeler(irk))
        return Dil::cevir(k->ad);
    return std::string(irk);
}

std::string kale_sahiplik_basligi(std::string_view irk)
{
    if (const IrkKelimeleri* k = kelimeler(irk))
        return Dil::cevir(k->baslik);
    // An unlisted race still gets a heading: its own id in capitals, followed by the common
    // ending.
    return metni_buyuk_harfe_cevir(harita_irk_adi(irk)) + Dil::cevir(" KALESİ");
}

std::string kale_bonus_yazisi(std::string_view tur, std::int64_t oran)
{
    // The number is used in the first three kinds only. The research bonus is a discount, so it
    // has no plus sign: 10 gives "%10" there and "+%10" for the others.
    const std::string sayi = std::to_string(oran);
    if (tur == "can")
        return "+%" + sayi + Dil::cevir(" tüm ırka can");
    if (tur == "saldiri")
        return "+%" + sayi + Dil::cevir(" tüm ırka saldırı");
    if (tur == "arastirma")
        return "%" + sayi + Dil::cevir(" araştırma indirimi");
    if (tur == "baslangic")
        return Dil::cevir("Başlangıç kalesi");
    return Dil::cevir("Bonus yok");
}

std::string kale_geri_sayim_metni(std::int64_t simdi)
{
    const motor::Dictionary durum = S::kayit_durumu(simdi);
    // A negative remainder is shown as 00:00:00. Hours are not cut at a day, so 3725 s reads
    // 01:02:05 and 200000 s reads 55:33:20.
    const std::int64_t kalan = std::max<std::int64_t>(0, kayit::tam(durum, "kalan"));
    std::string_view onek = "Kayıt açılmasına: ";
    // The preparation phase is tested before the open flag, so it decides the wording if both are
    // set. The first text remains when neither applies.
    if (durum.get_string("faz") == "hazirlik")
        onek = "Savaşın başlamasına: ";
    else if (durum.get_bool("acik"))
        onek = "Kayıt kapanmasına: ";
    return Dil::cevir(onek) + motor::format("%02d:%02d:%02d", {kalan / 3600, kalan / 60 % 60, kalan % 60});
}

std::string hazir_mac_yazisi(const motor::Dictionary& mac)
{
    // The opponent's name is taken from the match's "sag" side, with the general word for an
    // opponent when that name is empty.
    return Dil::cevir("KALE 1V1 HAZIR · ") + ad_ya_da(mac.get_dictionary("sag"), Dil::cevir("Rakip")) +
           Dil::cevir(" · MAÇA GİR");
}

std::string tr_saati(std::int64_t unix_saniye)
{
    // The remainder of a negative number is negative in C++, so the day length is added and the
    // remainder taken again. A sum of -1 thus becomes the last second of a day and not a negative
    // time.
    const std::int64_t gunde = ((unix_saniye + S::TR_FARK) % S::GUN_SANIYE + S::GUN_SANIYE) % S::GUN_SANIYE;
    return motor::format("%02d:%02d:%02d", {gunde / 3600, gunde / 60 % 60, gunde % 60});
}

BilgiPaneliGorunumu bilgi_paneli_gorunumu(const BilgiPaneliGirdisi& g)
{
    BilgiPaneliGorunumu v;
    // The castle pointer is used without a test, so the caller must pass a real castle; the info
    // panel returns before this call when the lookup fails.
    const HaritaKalesi& kale = *g.kale;
    const motor::Color renk = harita::irk_kale_rengi(kale.sahip);
    v.serit = renk;
    const bool bizim = kale.sahip == g.oyuncu_irki;
    std::string_view iliski = "DÜŞMAN KALESİ";
    // The first match decides. A start castle is named as one even when it is ours, and for an
    // Ottoman player an Ottoman castle reads as ours, because the test for our own race comes
    // before the Ottoman one.
    if (kale.baslangic)
        iliski = "IRK ANA KALESİ / FETHEDİLEMEZ";
    else if (bizim)
        iliski = "BİZİM IRKIMIZIN KALESİ";
    else if (kale.sahip == "osmanli")
        iliski = "DÜŞMAN / OSMANLI KALESİ";

    v.satirlar.push_back({kale_sahiplik_basligi(kale.sahip), renk, 24});
    v.satirlar.push_back({Dil::cevir("Sahibi: ") + harita_irk_adi(kale.sahip), acilmis(renk)});
    v.satirlar.push_back({Dil::cevir("Kale: ") + kale.id + " / " + kale.excel});
    v.satirlar.push_back({Dil::cevir("Senin Irkın: ") + harita_irk_adi(g.oyuncu_irki)});
    v.satirlar.push_back({Dil::cevir("Durum: ") + Dil::cevir(iliski)});
    v.satirlar.push_back({Dil::cevir("Bonus: ") + kale_bonus_yazisi(kale.bonus_turu, kale.bonus_orani)});
    if (!kale.baslangic) {
        // Whole days, taken up: a bonus with an hour left still counts as a day.
        const std::int64_t gun = (std::max<std::int64_t>(0, g.bonus_kalan) + S::GUN_SANIYE - 1) / S::GUN_SANIYE;
        // One second left gives 1 day, exactly one day also gives 1, and one second more gives 2.
        // Zero, or an end already past, reads as not active.
        v.satirlar.push_back({Dil::cevir("Bonus süresi: ") +
                              (gun > 0 ? std::to_string(gun) + Dil::cevir(" gün") : Dil::cevir("Aktif değil"))});
    }
    v.satirlar.push_back({Dil::cevir("Konumun: ") + g.oyuncu_konumu});
    v.satirlar.push_back({g.turnuva_durumu});

    using I = BilgiPaneliGorunumu::Islem;
    // A castle of our own race can be defended even when it is a start castle. For other castles
    // the attack button is still shown when it cannot be used, disabled and with the reason as its
    // text; the start castle reason comes before the missing road.
    if (bizim) {
        v.butonlar.push_back({Dil::cevir("SAVUN / DESTEK GÖNDER"), I::savun, false});
    } else {
        std::string_view yazi = "SALDIR";
        if (kale.baslangic)
            yazi = "FETHEDİLEMEZ - IRK ANA KALESİ";
        else if (!g.saldirilabilir)
            yazi = "SALDIR - AYAK İZİ YOLU GEREK";
        v.butonlar.push_back({Dil::cevir(yazi), I::saldir, kale.baslangic || !g.saldirilabilir});
    }
    v.butonlar.push_back({Dil::cevir("TURNUVA TABLOSU"), I::turnuva_tablosu, false});
    v.butonlar.push_back({Dil::cevir("ÇIK"), I::cik, false});
    return v;
}

KampanyaGorunumu kampanya_gorunumu(const S& s, std::string_view kale_id, std::string_view irk, std::int64_t simdi,
                                   std::string_view bildirim, const motor::Dictionary& bekleyen_mac)
{
    const std::int64_t bugun = S::gun_no(simdi);
    const motor::Dictionary seferler = s.dunya.get_dictionary("seferler");
    const motor::Dictionary sefer = seferler.get_dictionary(kayit::anahtar(bugun));
    const motor::Dictionary kayitlar = sefer.get_dictionary("kayitlar");
    const motor::Array kale_kayitlari = kayitlar.get_array(kale_id);
    // The opening second belongs to the window and the closing second does not. On a day that is
    // not a castle day registration is closed whatever the hour.
    const bool acik = S::kale_gunu(bugun) && S::kayit_acilis(bugun) <= simdi && simdi < S::kayit_kapanis(bugun);
    // Looks through today's lists of all castles, not just this one: a registration elsewhere also
    // blocks the button here.
    bool kayitli = false;
    for (const auto& [kale, liste] : kayitlar)
        kayitli = kayitli || (liste.is_array() && listede(liste.as_array(), YEREL));

    // Steps shared by the campaign and the raid views.
    std::string ortak = motor::format(
        Dil::cevir("Sahibi: %s\nPazartesi / Perşembe · Türkiye saati\nKayıt 16.00–17.00 · Hazırlık 17.00–17.05 · "
                   "Savaş 17.05\nKayıtlı: %d • Irk başına en fazla 36 savaşçı. Tüm kayıtlılar ödül alır.\n"),
        {harita_irk_adi(s.kale_sahibi(kale_id)), static_cast<std::int64_t>(kale_kayitlari.size())});
    ortak += Dil::cevir(acik ? "KAYIT AÇIK\n" : "KAYIT KAPALI\n");
    ortak += kale_geri_sayim_metni(simdi) + "\n";
    for (const motor::Variant& kimlik_degeri : kale_kayitlari) {
        const std::string kimlik = kimlik_degeri.is_string() ? kimlik_degeri.as_string() : std::string();
        // The local player is shown as "SEN"; others by their profile name, or by their id if that
        // name is empty.
        std::string ad = kimlik == YEREL ? Dil::cevir("SEN") : KaleDuelloServisi::profil_al(s, kimlik).get_string("ad");
        ortak += "• " + (ad.empty() ? kimlik : ad) + "\n";
    }
    const motor::Dictionary cephe = sefer.get_dictionary("duellolar").get_dictionary(kale_id);
    if (!cephe.empty() && !cephe.get_bool("bitti")) {
        const motor::Array maclar = cephe.get_array("maclar");
        std::int64_t biten = 0;
        // Adds 1 for a finished match and 0 for the rest. An entry that is not a dictionary counts
        // as unfinished but is still part of the total.
        for (const motor::Variant& m : maclar)
            biten += m.is_dictionary() && m.as_dictionary().get_string("durum") == "bitti" ? 1 : 0;
        ortak += motor::format(Dil::cevir("\n1V1 SAVAŞLAR SÜRÜYOR · %d/%d maç bitti.\n"),
                               {biten, static_cast<std::int64_t>(maclar.size())});
    }
    motor::Dictionary sonuc = sefer.get_dictionary("sonuclar").get_dictionary(kale_id);
    // Today's result comes first. Without one, the days are searched from the newest back and the
    // first result for this castle is taken, so an older battle stays visible until the next one
    // ends.
    if (sonuc.empty()) {
        for (const std::string& gun : azalan_anahtarlar(seferler)) {
            sonuc = seferler.get_dictionary(gun).get_dictionary("sonuclar").get_dictionary(kale_id);
            if (!sonuc.empty())
                break;
        }
    }
    if (!sonuc.empty())
        ortak += motor::format(Dil::cevir("\nSon savaş: %s · Kazanan %s"),
                               {S::tarih(kayit::tam(sonuc, "saat")), harita_irk_adi(sonuc.get_string("kazanan"))});
    ortak += "\n" + (bildirim.empty() ? std::string() : Dil::sistem_metni_cevir(bildirim));
    ortak += Dil::cevir("\nGerçek 1v1 · Aynı ırklar dövüşmez.\n");
    ortak += Dil::cevir("İlk maç için 17.05–17.15 arasında MAÇA GİR. Ek turda komutan yeniden 3 oyuncu seçer. "
                        "Katılmazsan botun oynar. Maçta 120 sn hareketsizlikte bot devralır.");
    if (!bekleyen_mac.empty()) {
        ortak += Dil::cevir("\nSIRADAKİ RAKİBİN: ") + ad_ya_da(bekleyen_mac.get_dictionary("sag"), Dil::cevir("Rakip"));
        ortak += Dil::cevir("\nBu maça son giriş: TR ") + tr_saati(kayit::tam(bekleyen_mac, "son_katilim"));
    }

    KampanyaGorunumu v;
    const bool mac_var = !bekleyen_mac.empty();
    v.buton = Dil::cevir(mac_var ? "1V1 MAÇA GİR" : "KAYDET · BU KALEYE KATIL");
    // A waiting match keeps the button usable whatever the hour. Without one, registration must be
    // open, the player not yet registered at any castle today, and the castle allowed for this
    // race.
    v.buton_pasif = !mac_var && (!acik || kayitli || !s.kale_uygun(kale_id, irk, simdi));
    // Being registered here while registration is open overrides the label chosen above, a waiting
    // match's included, and enables the button.
    if (acik && listede(kale_kayitlari, YEREL)) {
        v.buton = Dil::cevir("KOMUTAN TASLAĞINI AÇ");
        v.buton_pasif = false;
    }

    // Collected apart from the common text because the raid view below returns without these
    // lines. The button changes made in this block are overwritten by the raid as well.
    std::string cephe_satirlari;
    const motor::Dictionary taraflar = cephe.get_dictionary("taraflar");
    if (!cephe.empty() && !taraflar.empty()) {
        cephe_satirlari += motor::format(Dil::cevir("\nHaftalık Osmanlı garnizonu: %d/10\n"),
                                         {kayit::tam(cephe, "garnizon_seviyesi", 1)});
        const std::string faz = cephe.get_string("faz");
        // Covers "hazirlik" and "ek_hazirlik", but not "taslak", which gets the garrison line and
        // no commander lines.
        if (faz.ends_with("hazirlik")) {
            const std::int64_t kalan = std::max<std::int64_t>(0, kayit::tam(cephe, "hazirlik_bitis") - simdi);
            // The record holds the commander's id. It is matched against the bot_id of this race's
            // members to find a name; without a match, or with an empty name, the id itself is
            // shown, and without a commander the word for none.
            const motor::Variant* komutan_degeri = cephe.get_dictionary("komutanlar").find(irk);
            std::string komutan = Dil::cevir("Yok");
            if (komutan_degeri && komutan_degeri->is_string()) {
                komutan = komutan_degeri->as_string();
                for (const motor::Variant& uye : taraflar.get_array(irk)) {
                    const motor::Dictionary u = uye.is_dictionary() ? uye.as_dictionary() : motor::Dictionary();
                    if (u.get_string("bot_id") == komutan) {
                        komutan = ad_ya_da(u, komutan);
                        break;
                    }
                }
            }
            cephe_satirlari += motor::format(Dil::cevir("\nKOMUTAN HAZIRLIĞI · %02d:%02d\nKomutan: %s\n"),
                                             {kalan / 60, kalan % 60, komutan});
            v.buton = Dil::cevir(faz == "ek_hazirlik" ? "EK TUR · 3 OYUNCU SEÇ" : "KOMUTAN DAĞILIMINI AÇ");
            // Open to a race that has a side in this front, whether or not the player is its
            // commander. The assignment panel decides who may change something.
            v.buton_pasif = !taraflar.has(irk);
        }
    }

    const motor::Dictionary baskin = AylikBaskinServisi::aktif_baskin(s, kale_id, simdi);
    const motor::Dictionary aylar = s.dunya.get_dictionary("aylik_baskinlar");
    if (!baskin.empty()) {
        const motor::Dictionary ay = aylar.get_dictionary(baskin.get_string("ay"));
        const std::int64_t kalan = std::max<std::int64_t>(0, kayit::tam(ay, "bitis") - simdi);
        const std::int64_t asama = kayit::tam(baskin, "asama", 1);
        v.metin = motor::format(
                      Dil::cevir("AYLIK %s BASKINI\nSavunan: %s\nAşama: %d/10 · Tamamlanan: %d\nKalan süre: "
                                 "%02d:%02d:%02d\n\n10 aşamayı tamamla ve kaleni koru. Yenilirsen veya süre dolarsa "
                                 "yabancı ordu çekilir, Osmanlı garnizonu yerleşir.\nSavunma sırasında oyundan "
                                 "çıkmak yenilgi sayılır.\n\n"),
                      {Dil::cevir(baskin.get_string("tur") == "ingiliz" ? "İNGİLİZ" : "FRANSIZ"),
                       harita_irk_adi(baskin.get_string("savunan")), asama, kayit::tam(baskin, "tamamlanan"),
                       kalan / 3600, kalan / 60 % 60, kalan % 60}) +
                  ortak;
        v.buton = motor::format(Dil::cevir("KALEYİ SAVUN · AŞAMA %d/10"), {asama});
        // Usable just for the defending race, and just while the raid's "deneme" field is empty.
        v.buton_pasif = !(baskin.get_string("savunan") == irk && baskin.get_string("deneme").empty());
        return v;
    }

    v.metin = ortak + cephe_satirlari;
    // Reached without an active raid. The months are searched from the newest back, and the loop
    // stops at the first with a record for this castle, so at most one past raid is added to the
    // text.
    for (const std::string& ay_kimligi : azalan_anahtarlar(aylar)) {
        const motor::Dictionary eski = aylar.get_dictionary(ay_kimligi).get_dictionary("kaleler").get_dictionary(kale_id);
        if (eski.empty())
            continue;
        v.metin += motor::format(Dil::cevir("\nSon aylık baskın: %s · %d/10 aşama.\n"),
                                 {Dil::cevir(eski.get_string("durum") == "korundu" ? "Kale korundu"
                                                                                    : "Osmanlı garnizonu yerleşti"),
                                  kayit::tam(eski, "tamamlanan")});
        v.metin += eski.get_string("neden");
        break;
    }
    return v;
}

} // namespace oyun
