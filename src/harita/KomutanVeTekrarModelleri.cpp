// The commander panel's texts and enable rule, and the replay's match list, frames and autoplay.
#include "harita/KomutanVeTekrarModelleri.hpp"

#include "dunya/DenemeDunyasiServisi.hpp"
#include "dunya/KaleDuelloServisi.hpp"
#include "dunya/kayit_degerleri.hpp"
#include "motor/format.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <algorithm>

namespace oyun {

namespace {

// Falls back to bot_id when ad is empty, so a row or the commander line still has a text that
// identifies the member.
std::string ad_ya_da_kimlik(const motor::Dictionary& uye)
{
    const std::string ad = uye.get_string("ad");
    return ad.empty() ? uye.get_string("bot_id") : ad;
}

// A value of another type becomes an empty dictionary, so callers can read keys from a stray list
// entry without checking its type first.
motor::Dictionary sozluk(const motor::Variant& v)
{
    return v.is_dictionary() ? v.as_dictionary() : motor::Dictionary();
}

// These three phases leave the commander's controls open; another faz, an empty one included,
// counts as closed.
bool hazirlik_suruyor(std::string_view faz)
{
    return faz == "taslak" || faz == "hazirlik" || faz == "ek_hazirlik";
}

} // namespace

KomutanPaneliGorunumu komutan_paneli_gorunumu(const motor::Dictionary& cephe, std::string_view irk,
                                              std::string_view kale_id)
{
    KomutanPaneliGorunumu v;
    v.baslik = Dil::cevir("KOMUTAN DAĞILIMI · ") + Dil::irk_adi(irk) + " · " + std::string(kale_id);
    const motor::Dictionary taraflar = cephe.get_dictionary("taraflar");
    const motor::Array uyeler = taraflar.get_array(irk);
    std::string komutan;
    // The front stores the commander as an id. The loop swaps it for the display name; the raw id
    // stays when no member of the race matches, and the text stays empty when the race has no
    // commander.
    if (const motor::Variant* k = cephe.get_dictionary("komutanlar").find(irk); k && k->is_string()) {
        komutan = k->as_string();
        for (const motor::Variant& u : uyeler)
            if (sozluk(u).get_string("bot_id") == komutan) {
                komutan = ad_ya_da_kimlik(sozluk(u));
                break;
            }
    }
    const std::int64_t taraf_sayisi = static_cast<std::int64_t>(taraflar.size());
    // The quota per opponent divides MAC_HAKKI by the number of other sides: with 4 sides the
    // divisor is 3. With 1 side or none the clamp makes it 1, where it would otherwise be 0 or -1.
    v.bilgi = motor::format(Dil::cevir("Komutan: %s · Kayıtlı: %d · Normal savaşçı sınırı: 36 · Rakip başına: %d"),
                            {komutan, static_cast<std::int64_t>(uyeler.size()),
                             KaleDuelloServisi::MAC_HAKKI / std::max<std::int64_t>(1, taraf_sayisi - 1)});

    const bool ek_tur = cephe.get_string("faz") == "ek_hazirlik";
    // Entry 0 must remain the automatic choice with an empty value: atama_sirasi returns 0 for "no
    // stored opponent" and starts its search at 1.
    std::vector<std::pair<std::string, std::string>> secenekler{{Dil::cevir("Otomatik / yedek"), ""}};
    for (const auto& [diger, taraf] : taraflar)
        if (diger.as_string_view() != irk)
            secenekler.emplace_back(Dil::irk_adi(diger.as_string_view()), diger.as_string());
    for (const motor::Variant& u : uyeler) {
        const motor::Dictionary uye = sozluk(u);
        KomutanSatiri satir;
        satir.oyuncu = uye.get_string("bot_id");
        satir.ad_yazisi = motor::format(Dil::cevir("%s · Bölüm %d"),
                                        {ad_ya_da_kimlik(uye), static_cast<std::int64_t>(KaleDuelloServisi::bolum(uye))});
        satir.ek_tur = ek_tur;
        // In the extra turn the row is a toggle and its drop-down list stays empty; in the other
        // phases the list is filled and secili keeps its default of false.
        if (ek_tur) {
            satir.secili = ek_secimde_mi(cephe, irk, satir.oyuncu);
        } else {
            satir.secenekler = secenekler;
            // The index is looked up in the same list the row has just copied, so the two must be
            // built together.
            satir.secili_sira = atama_sirasi(cephe, irk, satir.oyuncu, secenekler);
        }
        v.satirlar.push_back(std::move(satir));
    }
    return v;
}

std::string komutan_zaman_yazisi(const motor::Dictionary& cephe, std::int64_t simdi)
{
    // A deadline already passed is clamped to 0 and shows 00:00. With 125 seconds left, 125 / 60
    // and 125 % 60 give 02:05.
    const std::int64_t kalan = std::max<std::int64_t>(0, kayit::tam(cephe, "hazirlik_bitis") - simdi);
    return motor::format(Dil::cevir("Kalan hazırlık: %02d:%02d · Komutan bölüm ilerlemesine göre seçilir."),
                         {kalan / 60, kalan % 60});
}

bool komutan_kontrolleri_acik(const motor::Dictionary& cephe, std::string_view irk, std::int64_t simdi)
{
    const motor::Variant* komutan = cephe.get_dictionary("komutanlar").find(irk);
    // All three conditions must hold. The time test is strict, so the controls close in the very
    // second that simdi reaches hazirlik_bitis, even if faz still names a preparation.
    return komutan && komutan->is_string() && komutan->as_string_view() == DenemeDunyasiServisi::YEREL_OYUNCU &&
           kayit::tam(cephe, "hazirlik_bitis") - simdi > 0 && hazirlik_suruyor(cephe.get_string("faz"));
}

bool ek_secimde_mi(const motor::Dictionary& cephe, std::string_view irk, std::string_view oyuncu)
{
    for (const motor::Variant& v : cephe.get_dictionary("ek_secimler").get_array(irk))
        if (v.is_string() && v.as_string_view() == oyuncu)
            return true;
    return false;
}

int atama_sirasi(const motor::Dictionary& cephe, std::string_view irk, std::string_view oyuncu,
                 const std::vector<std::pair<std::string, std::string>>& secenekler)
{
    const motor::Variant* atama = cephe.get_dictionary("atamalar").get_dictionary(irk).find(oyuncu);
    if (!atama || !atama->is_string() || atama->as_string_view().empty())
        return 0;
    // A stored opponent that is no longer among the options is not found here and falls through to
    // 0, the automatic entry.
    for (std::size_t i = 1; i < secenekler.size(); ++i)
        if (secenekler[i].second == atama->as_string_view())
            return static_cast<int>(i);
    return 0;
}

// ---- Replays ----

bool KaleTekrarModeli::oynatilabilir(const motor::Dictionary& mac)
{
    return mac.get_string("durum") == "bitti" && !mac.get_dictionary("sonuc").get_array("tekrar").empty();
}

std::string KaleTekrarModeli::secenek_yazisi(const motor::Dictionary& mac)
{
    const std::string sol = mac.get_dictionary("sol").get_string("ad");
    const std::string sag = mac.get_dictionary("sag").get_string("ad");
    const std::string kazanan = mac.get_dictionary("sonuc").get_string("kazanan");
    // The result names a side, not a player: "kale" is the left one, and a value that is neither
    // that nor "berabere" is shown as the right one.
    const std::string kazanan_adi = kazanan == "berabere" ? Dil::cevir("Berabere") : kazanan == "kale" ? sol : sag;
    return motor::format(Dil::cevir("%s — %s · Kazanan: %s"), {sol, sag, kazanan_adi});
}

void KaleTekrarModeli::kur(const motor::Array& tum_maclar)
{
    // Rebuilds just the match list; kareler and index keep the earlier selection until mac_sec is
    // called.
    maclar.clear();
    for (const motor::Variant& m : tum_maclar)
        if (m.is_dictionary() && oynatilabilir(m.as_dictionary()))
            maclar.push_back(m.as_dictionary());
}

void KaleTekrarModeli::mac_sec(std::size_t n)
{
    // A position past the end of the list leaves the current frames and index as they were.
    if (n >= maclar.size())
        return;
    kareler = maclar[n].get_dictionary("sonuc").get_array("tekrar");
    index = 0;
}

std::string KaleTekrarModeli::bilgi_yazisi() const
{
    // The frame number is shown counting from 1: index 0 of 12 frames reads 1/12.
    const motor::Dictionary kare = sozluk(kareler.get(index));
    return motor::format(Dil::cevir("Tur %d · Kale canları %d / %d · Kayıt %d/%d"),
                         {kayit::tam(kare, "tur"), kayit::tam(kare, "sol_can"), kayit::tam(kare, "sag_can"),
                          static_cast<std::int64_t>(index) + 1, static_cast<std::int64_t>(kareler.size())});
}

std::vector<KaleTekrarModeli::Birim> KaleTekrarModeli::birimler() const
{
    std::vector<Birim> sonuc;
    for (const motor::Variant& v : sozluk(kareler.get(index)).get_array("askerler")) {
        const motor::Dictionary a = sozluk(v);
        sonuc.push_back({a.get_string("tur"), a.get_string("taraf"), kayit::tam(a, "slot", 1),
                         kayit::tam(a, "konum", 1), kayit::tam(a, "can")});
    }
    return sonuc;
}

// Returns the frame to show but leaves index alone; the caller has to move it, or the next step
// proposes the same frame again. With calls of 0.5 seconds the first returns -1 and the second, at
// 1.0, passes the 0.8 limit.
int KaleTekrarModeli::adim(double sure)
{
    if (!oynuyor || kareler.empty())
        return -1;
    bekleme += sure;
    if (bekleme < ADIM_SURESI)
        return -1;
    // The wait restarts from 0 and the surplus is dropped (0.2 when it reached 1.0), so one long
    // call still moves a single frame.
    bekleme = 0.0;
    // Checked after the wait, so the last frame also stays for a full step before oynuyor is
    // cleared.
    if (index >= kare_sayisi() - 1) {
        oynuyor = false;
        return -1;
    }
    return index + 1;
}

} // namespace oyun
