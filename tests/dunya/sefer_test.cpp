// Castle campaigns: fronts, pairing, forfeits, points, extra turns, ownership, rewards and the war report.
#include "dunya_ortami.hpp"

#include "dunya/DunyaMetni.hpp"
#include "motor/format.hpp"
#include "motor/json.hpp"

#include <algorithm>
#include <set>

namespace dunya_test {
namespace {

using S = DenemeDunyasiServisi;
using D = KaleDuelloServisi;

// Day number of the Monday campaign used throughout. It must stay above SAVAS, which is computed
// from it when the program starts.
const std::int64_t GUN = S::gun_no(PAZARTESI);
// Battle start of that day, 17:05 as the war report prints it. Commanders can still assign at
// 17:01 or 17:02, but no longer at this very second.
const std::int64_t SAVAS = S::savas_saati(GUN);

// Registers a participant straight into the day's campaign, as an accepted registration leaves it.
void kaydet_dogrudan(S& s, const std::string& kale, const motor::Dictionary& p)
{
    // The dictionaries are handles on the world's own record, so what is set through them is in
    // the campaign at once.
    motor::Dictionary sefer = s._sefer_al(GUN);
    motor::Dictionary kayitlar = sefer.get_dictionary("kayitlar");
    if (!kayitlar.has(kale))
        kayitlar.set(kale, motor::Array());
    // The castle list holds the id alone; the profile goes under that id in "kayit_profilleri".
    // Nothing is checked here, neither time, roads nor duplicates, so a second call would list the
    // player twice.
    kayitlar.get_array(kale).push_back(p.get("bot_id"));
    if (!sefer.has("kayit_profilleri"))
        sefer.set("kayit_profilleri", motor::Dictionary());
    // A deep copy, so the caller's profile and the campaign's record cannot change each other.
    sefer.get_dictionary("kayit_profilleri").set(p.get_string("bot_id"), p.duplicate(true));
}

// For 0 to 99. Padding keeps text order equal to number order: "ork_07" sorts before "ork_10".
std::string iki_hane(int i)
{
    return (i < 10 ? "0" : "") + std::to_string(i);
}

// Matches of one front by kind: forfeits in "hukmen", all others, played or still waiting, in
// "gercek".
struct Sayim
{
    int gercek = 0;
    int hukmen = 0;
};

Sayim say(const motor::Dictionary& c)
{
    Sayim sayim;
    for (const motor::Variant& m : c.get_array("maclar")) {
        // A match without a result reads as false here and so counts as a real one.
        if (m.as_dictionary().get_dictionary("sonuc").get_bool("hukmen"))
            ++sayim.hukmen;
        else
            ++sayim.gercek;
    }
    return sayim;
}

// Every waiting match of the front ends with that winner.
void hepsini_bitir(S& s, const std::string& kazanan, std::int64_t zaman)
{
    // "kale" makes the left side win, "portal" the right side, and "berabere" is a draw. The
    // waiting list is fetched once, before the first result. A failed assertion leaves this
    // helper, not the test that called it.
    for (const motor::Variant& m : D::bekleyenler(s))
        ASSERT_TRUE(D::kaydet(s, m.as_dictionary().get_string("id"), motor::Dictionary{{"kazanan", kazanan}}, zaman));
}

// The world starts on Sunday 1 March, the day before the campaign. _seferi_sonuclandir() prepares
// and pairs in one go; tests about assignments call hazirla() and eslestir() apart to act between
// the two.
class Sefer : public ::testing::Test
{
protected:
    S s;
    void SetUp() override { servis_kur(s, tr(2026, 3, 1)); }
};

// One ork against a garrison of 36: one match is playable and 35 places have no opponent. A played
// win gives 3 points and a forfeit 1, so the garrison holds the castle by 35 to 3 even when the
// ork wins.
TEST_F(Sefer, OsmanliKalesindeTekKayitliGarnizonaKarsi36MacOynarGarnizonKaleyiKorur)
{
    // Published at level 20 but registered at level 0: the garrison's level of 5 can then come
    // from the published record alone.
    yayinla(s, oyuncu("yerel_oyuncu", "ork", 20));
    kaydet_dogrudan(s, "kale_022", oyuncu("yerel_oyuncu", "ork"));
    s._seferi_sonuclandir(GUN);

    // A handle, not a snapshot: the result recorded further down shows up in it.
    motor::Dictionary c = cephe(s, GUN, "kale_022");
    EXPECT_EQ(c.get_string("savunan"), "osmanli");
    EXPECT_EQ(c.get_dictionary("taraflar").get_array("osmanli").size(), 36u);
    EXPECT_EQ(c.get_dictionary("komutanlar"), (motor::Dictionary{{"ork", "yerel_oyuncu"}}));
    const Sayim sayim = say(c);
    EXPECT_EQ(sayim.gercek, 1);
    EXPECT_EQ(sayim.hukmen, 35);
    // The garrison's level: the one player counted gives 20 div 5 = 4, plus 1.
    EXPECT_EQ(c.get_int("garnizon_seviyesi"), 5);
    const motor::Dictionary mac = D::bekleyenler(s).get(0).as_dictionary();
    EXPECT_EQ(mac.get_string("id"), motor::format("%d:kale_022:0", {GUN}));
    EXPECT_EQ(mac.get_dictionary("sol").get_string("ad"), "SEN");
    EXPECT_EQ(mac.get_dictionary("sag").get_string("irk"), "osmanli");
    EXPECT_EQ(mac.get_dictionary("sag").get_int("garnizon_seviyesi"), 5);
    EXPECT_TRUE(mac.get_dictionary("sag").get_string("ad").starts_with("Osmanlı Garnizonu · "));
    // Players can join a match until ten minutes after the battle start.
    EXPECT_EQ(mac.get_int("son_katilim"), SAVAS + 600);

    // The ork stands on the left, so "kale" gives him his duel.
    hepsini_bitir(s, "kale", SAVAS + 100);
    EXPECT_TRUE(c.get_bool("bitti"));
    EXPECT_EQ(s.kale_sahibi("kale_022"), "osmanli");
    const motor::Dictionary sonuc = s._sefer_al(GUN).get_dictionary("sonuclar").get_dictionary("kale_022");
    EXPECT_EQ(sonuc.get_string("kazanan"), "osmanli");
    EXPECT_EQ(sonuc.get_dictionary("tablo").get_dictionary("osmanli").get_int("puan"), 35);
    EXPECT_EQ(sonuc.get_dictionary("tablo").get_dictionary("osmanli").get_int("hukmen"), 35);
    EXPECT_EQ(sonuc.get_dictionary("tablo").get_dictionary("ork").get_int("puan"), 3);
    EXPECT_EQ(sonuc.get_int("mac_sayisi"), 36);
    EXPECT_EQ(sonuc.get_int("saat"), SAVAS);
    const std::string anahtar = motor::format("%d:kale_022", {GUN});
    // The share of the losing side; a winner gets 10000, as the next test shows.
    EXPECT_EQ(s.dunya.get_dictionary("oyuncu_odulleri").get_int(anahtar), 5000);
    EXPECT_EQ(s.dunya.get_dictionary("kale_odulleri").get_dictionary("yerel_oyuncu").get_dictionary(anahtar).get_bool("galibiyet"),
              false);
    // The default of -1 tells a missing key from a stored 0. A defender who holds his castle gets
    // no bonus period.
    EXPECT_EQ(s.dunya.get_dictionary("sahiplikler").get_dictionary("kale_022").get_int("bonus_bitis_unix", -1), 0);
    EXPECT_TRUE(s._sefer_al(GUN).get_bool("bitti"));
    // A second result for a finished match is refused and changes nothing.
    EXPECT_FALSE(D::kaydet(s, motor::format("%d:kale_022:0", {GUN}), motor::Dictionary{{"kazanan", "portal"}}));
    const motor::Array mesajlar = s.dunya.get_array("mesajlar");
    EXPECT_EQ(mesajlar.get(mesajlar.size() - 1).as_dictionary().get_string("metin"),
              "kale_022: kazanan Osmanli. Kayıtlı herkesin ödülü ayrıldı.");
}

// An owner race other than osmanli has no garrison. With no registrant of its own, its places are
// empty, both orks win by forfeit, and the front is decided without a duel.
TEST_F(Sefer, SavunanIrkinKayitlisiYoksaSaldiranlarHukmenKazanirKaleyiAlir)
{
    sahip_yap(s, "kale_022", "elf");
    kaydet_dogrudan(s, "kale_022", oyuncu("o1", "ork"));
    kaydet_dogrudan(s, "kale_022", oyuncu("o2", "ork"));
    s._seferi_sonuclandir(GUN);

    const motor::Dictionary c = cephe(s, GUN, "kale_022");
    EXPECT_EQ(say(c).hukmen, 2);
    EXPECT_TRUE(c.get_bool("bitti")); // decided at the pairing itself
    EXPECT_EQ(s.kale_sahibi("kale_022"), "ork");
    const motor::Dictionary sonuc = s._sefer_al(GUN).get_dictionary("sonuclar").get_dictionary("kale_022");
    EXPECT_EQ(sonuc.get_string("neden"), "En yüksek toplam puan.");
    // A castle that changes hands carries a bonus for seven days, counted from the battle start
    // and not from the moment of the result.
    EXPECT_EQ(s.dunya.get_dictionary("sahiplikler").get_dictionary("kale_022").get_int("bonus_bitis_unix"),
              SAVAS + 7 * 86400);
    EXPECT_EQ(s.dunya.get_dictionary("kale_odulleri").get_dictionary("o1").get_dictionary(motor::format("%d:kale_022", {GUN})).get_int("miktar"),
              10000);
}

// Three sides mean each attacker race is split between two opponents. Here the attackers all land
// in the elf and ork group: two duels and one forfeit for the third ork. The garrison's 36 places
// stay unopposed and bring it 36 points.
TEST_F(Sefer, IkiElfUcOrkOsmanliKalesindeGruplaraBolunurGarnizonKorur)
{
    for (const char* k : {"e1", "e2"})
        kaydet_dogrudan(s, "kale_022", oyuncu(k, "elf"));
    for (const char* k : {"o1", "o2", "o3"})
        kaydet_dogrudan(s, "kale_022", oyuncu(k, "ork"));
    s._seferi_sonuclandir(GUN);

    const motor::Dictionary c = cephe(s, GUN, "kale_022");
    int elf_ork = 0, elf_ork_hukmen = 0, osmanli_hukmen = 0;
    for (const motor::Variant& m : c.get_array("maclar")) {
        const motor::Dictionary mac = m.as_dictionary();
        // An empty side has no race, so the default "-" marks it in the checks below.
        const std::string sol = mac.get_dictionary("sol").get_string("irk", "-");
        const std::string sag = mac.get_dictionary("sag").get_string("irk", "-");
        if (sag == "osmanli") {
            EXPECT_EQ(sol, "-");
            ++osmanli_hukmen;
        } else {
            ++elf_ork;
            EXPECT_EQ(sag, "ork");
            if (sol == "-") {
                ++elf_ork_hukmen;
                // The missing elf would have stood on the left, so the forfeit goes to the right
                // side, "portal".
                EXPECT_EQ(mac.get_dictionary("sonuc").get_string("kazanan"), "portal");
            }
        }
    }
    EXPECT_EQ(elf_ork, 3);
    EXPECT_EQ(elf_ork_hukmen, 1);
    EXPECT_EQ(osmanli_hukmen, 36);
    // Both elves win their duels, which makes 6 points for elf and 1 for ork, far below the
    // garrison's 36.
    hepsini_bitir(s, "kale", SAVAS + 60);
    const motor::Dictionary sonuc = s._sefer_al(GUN).get_dictionary("sonuclar").get_dictionary("kale_022");
    EXPECT_EQ(sonuc.get_string("kazanan"), "osmanli");
    EXPECT_EQ(sonuc.get_dictionary("tablo").get_dictionary("osmanli").get_int("puan"), 36);
}

// A tie at the top that leaves the defender out cannot be settled in his favour, so the tied races
// play extra turns until one of them leads.
TEST_F(Sefer, SavunanGeridekiEsitlikEkTuraGiderEkTurunKendiPuaniKararVerir)
{
    // Defender iblis has no registrant; one elf and one ork each win one forfeit against the empty side.
    sahip_yap(s, "kale_022", "iblis");
    kaydet_dogrudan(s, "kale_022", oyuncu("e1", "elf"));
    kaydet_dogrudan(s, "kale_022", oyuncu("o1", "ork"));
    s._seferi_sonuclandir(GUN);

    motor::Dictionary c = cephe(s, GUN, "kale_022");
    EXPECT_EQ(c.get_string("faz"), "ek_hazirlik");
    EXPECT_EQ(c.get_int("tur_no"), 1);
    EXPECT_EQ(c.get_array("ek_irklar"), (motor::Array{"elf", "ork"}));
    // An extra turn has five minutes of preparation, counted from the moment the tie arose.
    EXPECT_EQ(c.get_int("hazirlik_bitis"), SAVAS + 300);
    EXPECT_FALSE(s._sefer_al(GUN).get_bool("bitti"));

    // The advance pairs the extra turn once its preparation is over, even with no event due.
    s.dunya.set("son_islenen", SAVAS);
    // One second early nothing happens and the call returns false; at exactly 300 seconds the turn
    // is paired.
    EXPECT_FALSE(s.ilerlet(SAVAS + 299));
    EXPECT_TRUE(s.ilerlet(SAVAS + 300));
    EXPECT_EQ(c.get_string("faz"), "savas");
    motor::Array bekleyen = D::bekleyenler(s);
    ASSERT_EQ(bekleyen.size(), 1u);
    // Extra-turn matches are appended to the front's list, so ids keep counting on and the new
    // match has the last index.
    const std::int64_t onceki_mac = static_cast<std::int64_t>(c.get_array("maclar").size()) - 1;
    EXPECT_EQ(bekleyen.get(0).as_dictionary().get_string("id"), motor::format("%d:kale_022:%d", {GUN, onceki_mac}));
    EXPECT_EQ(bekleyen.get(0).as_dictionary().get_int("tur_no"), 1);

    // A draw ties again: a second extra turn.
    hepsini_bitir(s, "berabere", SAVAS + 400);
    EXPECT_EQ(c.get_string("faz"), "ek_hazirlik");
    EXPECT_EQ(c.get_int("tur_no"), 2);
    // The draw came at SAVAS + 400, so the second preparation ends 300 seconds later, at SAVAS +
    // 700.
    EXPECT_EQ(c.get_int("hazirlik_bitis"), SAVAS + 700);
    // Called directly here; the first extra turn above went through ilerlet().
    D::hazirliklari_ilerlet(s, SAVAS + 700);
    hepsini_bitir(s, "kale", SAVAS + 800); // the elf is on the left
    EXPECT_TRUE(c.get_bool("bitti"));
    EXPECT_EQ(s.kale_sahibi("kale_022"), "elf");
    EXPECT_EQ(s._sefer_al(GUN).get_dictionary("sonuclar").get_dictionary("kale_022").get_string("neden"),
              "Ek tur sonucu. En yüksek toplam puan.");
}

// When the defender is among the tied races, no extra turn is played: one drawn duel leaves both
// sides level and the castle stays with elf.
TEST_F(Sefer, SavunaninDahilOlduguEsitlikteSavunanKorur)
{
    sahip_yap(s, "kale_022", "elf");
    kaydet_dogrudan(s, "kale_022", oyuncu("e1", "elf"));
    kaydet_dogrudan(s, "kale_022", oyuncu("o1", "ork"));
    s._seferi_sonuclandir(GUN);
    hepsini_bitir(s, "berabere", SAVAS + 60);
    EXPECT_EQ(s.kale_sahibi("kale_022"), "elf");
    EXPECT_EQ(s._sefer_al(GUN).get_dictionary("sonuclar").get_dictionary("kale_022").get_string("neden"),
              "Puan eşitliği: savunan korudu.");
}

// With three sides each pair of races has 18 places. The orks face two opponents, so 2 x 18 = 36
// of them are placed and the last to register, ork_36, is left without a match.
TEST_F(Sefer, UcCephedeKontenjan18Dir37ncuOyuncuMacYapmaz)
{
    kaydet_dogrudan(s, "kale_022", oyuncu("e1", "elf"));
    for (int i = 0; i < 37; ++i)
        kaydet_dogrudan(s, "kale_022", oyuncu("ork_" + iki_hane(i), "ork"));
    s._seferi_sonuclandir(GUN);
    int ork_36 = 0;
    int orklar = 0;
    for (const motor::Variant& m : cephe(s, GUN, "kale_022").get_array("maclar")) {
        // An ork may stand on either side, so both are counted. An empty side has no race and adds
        // nothing.
        for (const char* yan : {"sol", "sag"}) {
            const motor::Dictionary p = m.as_dictionary().get_dictionary(yan);
            orklar += p.get_string("irk") == "ork" ? 1 : 0;
            ork_36 += p.get_string("bot_id") == "ork_36" ? 1 : 0;
        }
    }
    EXPECT_EQ(orklar, 36);
    EXPECT_EQ(ork_36, 0);
    // He is rewarded all the same.
    bool odullu = false;
    // Rewards follow the front's profile list, not its matches, so a registrant without a place
    // must still be in it.
    for (const motor::Variant& p : cephe(s, GUN, "kale_022").get_array("profiller"))
        odullu = odullu || p.as_dictionary().get_string("bot_id") == "ork_36";
    EXPECT_TRUE(odullu);
}

// The defender's player normally stands on the left, as e1 does against o1 in the report test. The
// local player is the exception and changes places with his opponent.
TEST_F(Sefer, SagaDusenYerelOyuncuSolaAlinir)
{
    sahip_yap(s, "kale_022", "elf");
    yayinla(s, oyuncu("yerel_oyuncu", "ork"));
    kaydet_dogrudan(s, "kale_022", oyuncu("e1", "elf"));
    kaydet_dogrudan(s, "kale_022", oyuncu("yerel_oyuncu", "ork"));
    s._seferi_sonuclandir(GUN);
    const motor::Dictionary mac = D::bekleyenler(s).get(0).as_dictionary();
    EXPECT_EQ(mac.get_dictionary("sol").get_string("bot_id"), "yerel_oyuncu");
    EXPECT_EQ(mac.get_dictionary("sag").get_string("bot_id"), "e1");
}

// Shuffling depends on the key alone, so pairing the same registrations again gives the same
// matches in the same order.
TEST_F(Sefer, AyniAnahtarAyniKaristirmayiVerirYenidenEslestirmeAyniMaclariKurar)
{
    motor::Array a{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // A separate copy is needed because the shuffle works in place, and a second handle would show
    // the same array.
    motor::Array b = a.duplicate();
    D::_karistir(a, "20514:kale_022:ork:0:s");
    D::_karistir(b, "20514:kale_022:ork:0:s");
    EXPECT_EQ(a, b);
    // The copy starts from the order already shuffled, so the inequality below means that the
    // second key, which differs in one digit, really moves elements.
    motor::Array c = a.duplicate();
    D::_karistir(c, "20514:kale_022:ork:1:s");
    EXPECT_NE(a, c);
    EXPECT_EQ(oyun::fnv1a_32(""), 2166136261u);
    // The published FNV-1a value for one byte: the offset basis XOR 0x61, times 16777619, modulo 2
    // to the 32nd. It pins the hash against a change of its constants or of the order of its two
    // steps.
    EXPECT_EQ(oyun::fnv1a_32("a"), 0xe40c292cu);

    // Registers the same 12 players in a service and returns its pairs in match order. A missing
    // id reads as empty text, so forfeits are compared as well.
    auto eslesmeler = [](S& servis) {
        for (int i = 0; i < 5; ++i)
            kaydet_dogrudan(servis, "kale_022", oyuncu("e" + std::to_string(i), "elf"));
        for (int i = 0; i < 7; ++i)
            kaydet_dogrudan(servis, "kale_022", oyuncu("o" + std::to_string(i), "ork"));
        servis._seferi_sonuclandir(GUN);
        std::vector<std::string> ciftler;
        for (const motor::Variant& m : cephe(servis, GUN, "kale_022").get_array("maclar"))
            ciftler.push_back(m.as_dictionary().get_dictionary("sol").get_string("bot_id") + "-" +
                              m.as_dictionary().get_dictionary("sag").get_string("bot_id"));
        return ciftler;
    };
    // A second service with its own world, so equal pairs cannot come from shared state.
    S ikinci;
    servis_kur(ikinci, tr(2026, 3, 1));
    EXPECT_EQ(eslesmeler(s), eslesmeler(ikinci));
}

// Walks through the refusals of atama_yap(), then the quota, and last the effect on the pairing.
// The checks are made with an open preparation, except the first two.
TEST_F(Sefer, KomutanAtamalariKontrolSirasiVeKontenjan)
{
    kaydet_dogrudan(s, "kale_022", oyuncu("e1", "elf"));
    // Levels fall from 40 to 21, which makes ork_00 the commander without a tie.
    for (int i = 0; i < 20; ++i)
        kaydet_dogrudan(s, "kale_022", oyuncu("ork_" + iki_hane(i), "ork", 40 - i));
    const std::int64_t hazirlik = tr(2026, 3, 2, 17, 2);
    // Builds the fronts without pairing them, which leaves room for the assignments.
    D::hazirla(s, GUN);
    const motor::Dictionary c = cephe(s, GUN, "kale_022");
    ASSERT_EQ(c.get_dictionary("komutanlar").get_string("ork"), "ork_00"); // the highest level commands

    auto ata = [&](const std::string& komutan, const std::string& oyuncu_id, const std::string& rakip, std::int64_t an) {
        return D::atama_yap(s, GUN, "kale_022", komutan, oyuncu_id, rakip, an);
    };
    EXPECT_EQ(ata("ork_00", "ork_01", "osmanli", SAVAS), "Hazırlık süresi kapalı.");
    // No one registered at this castle, and the answer is the same as for closed preparation.
    EXPECT_EQ(D::atama_yap(s, GUN, "kale_013", "ork_00", "ork_01", "osmanli", hazirlik), "Hazırlık süresi kapalı.");
    EXPECT_EQ(ata("ork_01", "ork_02", "osmanli", hazirlik), "Bu ırkın komutanı değilsin.");
    // e1 is registered here, but as an elf, so an ork commander cannot place him.
    EXPECT_EQ(ata("ork_00", "e1", "osmanli", hazirlik), "Oyuncu bu kaleye kayıtlı değil.");
    EXPECT_EQ(ata("ork_00", "ork_01", "ork", hazirlik), "Geçersiz rakip.");
    // iblis is a race of the game but no side of this front.
    EXPECT_EQ(ata("ork_00", "ork_01", "iblis", hazirlik), "Geçersiz rakip.");
    // The commander may place himself too: i = 0 is ork_00. Three sides give 18 places against
    // each opponent, so the next one is refused.
    for (int i = 0; i < 18; ++i)
        ASSERT_EQ(ata("ork_00", "ork_" + iki_hane(i), "osmanli", hazirlik), "Dağılım kaydedildi.") << i;
    EXPECT_EQ(ata("ork_00", "ork_18", "osmanli", hazirlik), "Cephe kontenjanı dolu.");
    const motor::Dictionary atamalar = c.get_dictionary("atamalar").get_dictionary("ork");
    EXPECT_EQ(atamalar.size(), 18u);
    // Re-assigning one already counted is no extra place; an empty opponent removes the assignment.
    EXPECT_EQ(ata("ork_00", "ork_05", "osmanli", hazirlik), "Dağılım kaydedildi.");
    // Taking out ork_05 leaves 18 - 1 = 17 assignments, the number the pairing must show below.
    EXPECT_EQ(ata("ork_00", "ork_05", "", hazirlik), "Dağılım kaydedildi.");
    EXPECT_EQ(atamalar.size(), 17u);

    // The pairing honours the assignments: the 17 assigned fight the garrison, the rest fill the elf group.
    D::eslestir(s, GUN, "kale_022", SAVAS);
    int ork_osmanli = 0;
    for (const motor::Variant& m : c.get_array("maclar")) {
        const motor::Dictionary mac = m.as_dictionary();
        // The garrison stands on the right. Its 18th place has no ork, so that forfeit has no left
        // race and is not counted.
        if (mac.get_dictionary("sol").get_string("irk") == "ork" && mac.get_dictionary("sag").get_string("irk") == "osmanli")
            ++ork_osmanli;
    }
    EXPECT_EQ(ork_osmanli, 17);
}

// From registration time on, provisional fronts can be rebuilt as players come in. Each rebuild,
// and the final preparation, must carry over what commanders have already assigned.
TEST_F(Sefer, TaslakCepheleriKayitSaatindeKurulurAtamalarHazirligaTasinir)
{
    kaydet_dogrudan(s, "kale_022", oyuncu("o1", "ork", 9));
    kaydet_dogrudan(s, "kale_022", oyuncu("o2", "ork"));
    // Refused at 15:59 and done at 16:10: provisional fronts depend on the time given.
    EXPECT_FALSE(D::taslak_hazirla(s, GUN, tr(2026, 3, 2, 15, 59)));
    ASSERT_TRUE(D::taslak_hazirla(s, GUN, tr(2026, 3, 2, 16, 10)));
    EXPECT_EQ(cephe(s, GUN, "kale_022").get_string("faz"), "taslak");
    // o1 has the higher level and so commands already in the provisional phase.
    EXPECT_EQ(D::atama_yap(s, GUN, "kale_022", "o1", "o2", "osmanli", tr(2026, 3, 2, 16, 20)), "Dağılım kaydedildi.");
    // A later registration is in the next provisional build, and the assignment stays.
    kaydet_dogrudan(s, "kale_022", oyuncu("o3", "ork"));
    ASSERT_TRUE(D::taslak_hazirla(s, GUN, tr(2026, 3, 2, 16, 30)));
    EXPECT_EQ(cephe(s, GUN, "kale_022").get_dictionary("taraflar").get_array("ork").size(), 3u);
    D::hazirla(s, GUN);
    const motor::Dictionary c = cephe(s, GUN, "kale_022");
    EXPECT_EQ(c.get_string("faz"), "hazirlik");
    EXPECT_EQ(c.get_dictionary("atamalar").get_dictionary("ork").get_string("o2"), "osmanli");
    EXPECT_FALSE(D::taslak_hazirla(s, GUN, tr(2026, 3, 2, 16, 40))); // fronts past the provisional phase
}

// A campaign without registrants must not be marked as finished by the provisional build, since
// players can still register after it.
TEST_F(Sefer, KayitsizTaslakSeferiKapatmaz)
{
    ASSERT_TRUE(D::taslak_hazirla(s, GUN, tr(2026, 3, 2, 16, 10)));
    EXPECT_FALSE(s._sefer_al(GUN).get_bool("bitti"));
    EXPECT_EQ(s.kaleye_kaydet("kale_022", motor::Dictionary{{"irk", "ork"}}, tr(2026, 3, 2, 16, 20)), S::KAYIT_ALINDI);
}

// In an extra turn the same atama_yap() picks players instead of opponents: the opponent is left
// empty, and naming a picked player again drops him. Open places are filled from the side when the
// turn is paired.
TEST_F(Sefer, EkTurdaKomutanEnFazlaUcOyuncuSecer)
{
    sahip_yap(s, "kale_022", "iblis");
    for (int i = 0; i < 5; ++i)
        kaydet_dogrudan(s, "kale_022", oyuncu("e" + std::to_string(i), "elf", 10 - i));
    for (int i = 0; i < 5; ++i)
        kaydet_dogrudan(s, "kale_022", oyuncu("o" + std::to_string(i), "ork", 10 - i));
    // Every elf and ork assigned to the empty defender: five forfeit points each, a tie.
    D::hazirla(s, GUN);
    for (const std::string irk : {"elf", "ork"}) {
        // The first letter of the race is also the prefix of its players' ids: "e0" commands elf
        // and "o0" commands ork.
        const std::string h = irk.substr(0, 1);
        for (int i = 0; i < 5; ++i)
            ASSERT_EQ(D::atama_yap(s, GUN, "kale_022", h + "0", h + std::to_string(i), "iblis", tr(2026, 3, 2, 17, 1)),
                      "Dağılım kaydedildi.");
    }
    D::eslestir(s, GUN, "kale_022", SAVAS);
    const motor::Dictionary c = cephe(s, GUN, "kale_022");
    ASSERT_EQ(c.get_string("faz"), "ek_hazirlik");
    const std::int64_t an = SAVAS + 100;
    EXPECT_EQ(D::atama_yap(s, GUN, "kale_022", "e0", "e4", "", an), "Ek tur seçimi kaydedildi.");
    EXPECT_EQ(D::atama_yap(s, GUN, "kale_022", "e0", "e3", "", an), "Ek tur seçimi kaydedildi.");
    EXPECT_EQ(D::atama_yap(s, GUN, "kale_022", "e0", "e2", "", an), "Ek tur seçimi kaydedildi.");
    // Three are already picked, so the fourth is refused and the picks stay as they were.
    EXPECT_EQ(D::atama_yap(s, GUN, "kale_022", "e0", "e1", "", an), "Ek turda en fazla 3 oyuncu seç.");
    EXPECT_EQ(D::atama_yap(s, GUN, "kale_022", "e0", "e2", "", an), "Ek tur seçimi kaydedildi."); // unpicked
    D::hazirliklari_ilerlet(s, SAVAS + 300);
    // Elves e4, e3 and the first of the side not picked (e0) meet the three first orks.
    std::set<std::string> elfler;
    for (const motor::Variant& m : c.get_array("maclar")) {
        // The first round is turn 0, so this keeps the matches of the extra turn and leaves out
        // the earlier forfeits.
        if (m.as_dictionary().get_int("tur_no") == 1)
            elfler.insert(m.as_dictionary().get_dictionary("sol").get_string("bot_id"));
    }
    EXPECT_EQ(elfler, (std::set<std::string>{"e0", "e3", "e4"}));
}

// The report is built from the campaign's stored record: date and winner first, then the points of
// each race, then each match with its units.
TEST_F(Sefer, SavasRaporuSonSeferinCephesiniAnlatir)
{
    EXPECT_EQ(D::rapor_metni(s, "kale_022"), "Henüz bu kalede savaş yok.");
    sahip_yap(s, "kale_022", "elf");
    kaydet_dogrudan(s, "kale_022", oyuncu("e1", "elf"));
    kaydet_dogrudan(s, "kale_022", oyuncu("o1", "ork"));
    s._seferi_sonuclandir(GUN);
    const std::string kimlik = D::bekleyenler(s).get(0).as_dictionary().get_string("id");
    // "portal" is the right side, here o1, so the ork takes the duel and, with its 3 points, the
    // castle.
    motor::Dictionary sonuc{{"kazanan", "portal"}, {"neden", "Ana kale yıkıldı."}, {"tur", 17}};
    // The first unit has no losses or damage on record, so it also checks that missing figures are
    // printed as 0.
    sonuc.set("birlikler", motor::Dictionary{{"kale:elf_aurasi", motor::Dictionary{{"taraf", "kale"}, {"tur", "elf_aurasi"}, {"adet", 1}}},
                                             {"portal:ork_okcu", motor::Dictionary{{"taraf", "portal"}, {"tur", "ork_okcu"}, {"adet", 4}, {"kayip", 2}, {"verilen", 30}, {"alinan", 12}}}});
    ASSERT_TRUE(D::kaydet(s, kimlik, sonuc, SAVAS + 50));
    const std::string rapor = D::rapor_metni(s, "kale_022");
    EXPECT_TRUE(rapor.starts_with("2026-03-02 · Savaş 17.05\nKazanan: ORK · En yüksek toplam puan.\n")) << rapor;
    EXPECT_NE(rapor.find("ORK: 3 puan · 1 maç · 0 hükmen\n"), std::string::npos) << rapor;
    EXPECT_NE(rapor.find("\ne1 — o1 · Bitti · Kazanan: o1 · 17 tur\nAna kale yıkıldı.\n"), std::string::npos) << rapor;
    // Units of "portal" are listed under the defending team and those of "kale" under the
    // attacking team, whichever race owns the castle.
    EXPECT_NE(rapor.find("  Savunan Takım · Ork Okçu: 4 asker, 2 kayıp, 30 verilen / 12 alınan hasar\n"),
              std::string::npos)
        << rapor;
    EXPECT_NE(rapor.find("  Saldıran Takım · Elf Aurası: 1 asker, 0 kayıp, 0 verilen / 0 alınan hasar\n"),
              std::string::npos)
        << rapor;

    // A front of the earlier format, without sides, has the short report.
    s._sefer_al(GUN + 3).set("duellolar", motor::Dictionary{{"kale_022", motor::Dictionary{{"bitti", true}}}});
    // The later campaign, three days after GUN, is now the one reported, although the full record
    // of GUN is still there.
    EXPECT_EQ(D::rapor_metni(s, "kale_022"), "Eski savaş raporu; yeni seferlerde 36 maç ve komutan sistemi geçerlidir.");
}

// The upgrade keeps finished fronts as they are and rebuilds the unfinished ones in the current
// form, starting at preparation.
TEST_F(Sefer, EskiBicimSeferlerBitmisCepheleriKorunarakYenidenKurulur)
{
    kaydet_dogrudan(s, "kale_022", oyuncu("o1", "ork"));
    kaydet_dogrudan(s, "kale_025", oyuncu("o2", "ork"));
    motor::Dictionary sefer = s._sefer_al(GUN);
    // An earlier version kept the registrant only in its fronts.
    sefer.erase("kayit_profilleri");
    // "eski" is a marker of this test: it survives only if the finished front is left alone and
    // not built anew.
    const motor::Dictionary biten{{"bitti", true}, {"faz", "bitti"}, {"eski", true}};
    sefer.set("duellolar", motor::Dictionary{
                               {"kale_022", biten},
                               {"kale_025", motor::Dictionary{{"bitti", false}, {"profiller", motor::Array{oyuncu("o2", "ork", 7)}}}}});
    EXPECT_TRUE(D::eski_seferleri_yukselt(s));
    EXPECT_EQ(sefer.get_int("surum"), 2);
    EXPECT_TRUE(cephe(s, GUN, "kale_022").get_bool("eski"));
    const motor::Dictionary yeni = cephe(s, GUN, "kale_025");
    EXPECT_EQ(yeni.get_string("faz"), "hazirlik");
    // Level 7 exists solely in the old front's own profile list; the registration above had level
    // 0. Reading 7 proves that the profile was recovered from the front.
    EXPECT_EQ(yeni.get_dictionary("taraflar").get_array("ork").get(0).as_dictionary().get_int("tamamlanan_bolum"), 7);
    // With the version now at 2 there is nothing left to upgrade, so a repeated call reports no
    // change.
    EXPECT_FALSE(D::eski_seferleri_yukselt(s));
}

// The level is worked out from the published players at the first question of a week and kept
// until the next one, so strength does not shift between the campaigns of a week.
TEST_F(Sefer, HaftalikGarnizonSeviyesiHaftadaBirKezBelirlenir)
{
    yayinla(s, oyuncu("yerel_oyuncu", "ork", 50));
    yayinla(s, oyuncu("p2", "elf", 3)); // counts max(1, 0) = 1
    yayinla(s, oyuncu("p3", "osmanli", 50)); // not counted
    EXPECT_EQ(D::haftalik_seviye(s, GUN), 6); // (10 + 1) div 2 + 1
    yayinla(s, oyuncu("yerel_oyuncu", "ork", 0));
    // Thursday of the same week: the player's level has dropped to 0, but the stored 6 still
    // holds.
    EXPECT_EQ(D::haftalik_seviye(s, GUN + 3), 6);
    // A new week counts afresh: both players now give max(1, 0) = 1, so (1 + 1) div 2 + 1 = 2.
    EXPECT_EQ(D::haftalik_seviye(s, GUN + 7), 2);
}

} // namespace
} // namespace dunya_test

namespace dunya_test {
namespace {

// The writer keeps the texts of finished parts between calls to save work. Its output must stay
// identical to that of motor::json::write(), which serves as the reference after each change.
TEST(DunyaMetni, KaydedilenMetinYaziciylaAyniKalirBitenParcalarYenidenKullanilir)
{
    S s;
    servis_kur(s, tr(2026, 3, 1));
    // Three fronts: one decided at its pairing, two with a duel each still to play.
    sahip_yap(s, "kale_013", "elf");
    kaydet_dogrudan(s, "kale_013", oyuncu("o0", "ork"));
    kaydet_dogrudan(s, "kale_022", oyuncu("o1", "ork"));
    kaydet_dogrudan(s, "kale_025", oyuncu("o2", "ork"));
    s._seferi_sonuclandir(GUN);
    // Quotes, a backslash, a line break and letters beyond ASCII, so that both writers have to
    // escape the same way.
    s.mesaj_ekle("genel", "", "Sistem", "\"tırnak\" ve \\ ters bölü\n", SAVAS);
    oyun::DunyaMetni yazici;
    // The first call has no kept texts and fills them for the calls below.
    EXPECT_EQ(yazici.yaz(s.dunya), motor::json::write(s.dunya));

    // A result, and a participant list that was replaced instead of changed in place.
    const std::string kimlik = D::bekleyenler(s).get(0).as_dictionary().get_string("id");
    ASSERT_TRUE(D::kaydet(s, kimlik, motor::Dictionary{{"kazanan", "kale"}, {"tekrar", motor::Array{1, 2.5}}}, SAVAS + 60));
    // Puts a new array in place of the old one, so a writer that went by the old list would give
    // outdated text here.
    cephe(s, GUN, "kale_025").set("profiller", motor::Array{oyuncu("o2", "ork", 9)});
    EXPECT_EQ(yazici.yaz(s.dunya), motor::json::write(s.dunya));
    // Each of the two garrison fronts has 35 forfeits that were settled at the pairing and have
    // not changed since.
    EXPECT_GT(yazici.son_kullanilan(), 35u);
    // Nothing changed since the last call, so this compares output made from kept texts once more.
    EXPECT_EQ(yazici.yaz(s.dunya), motor::json::write(s.dunya));

    // A new record (the online view, a fresh world) shares nothing with the texts kept.
    s.dunya = s.dunya.duplicate(true);
    cephe(s, GUN, "kale_013").set("bitti", true);
    EXPECT_EQ(yazici.yaz(s.dunya), motor::json::write(s.dunya));
    // Kept texts belong to the very objects they were made from. The deep copy has nearly the same
    // content but new objects, so not one text may be reused.
    EXPECT_EQ(yazici.son_kullanilan(), 0u);
}

} // namespace
} // namespace dunya_test
