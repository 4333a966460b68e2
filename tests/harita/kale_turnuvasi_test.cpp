// The castle war of a map without a world: the status line, the table's pages, rows and join button, and on
// the map scene joining a war, the races a tournament starts with, paging, the way back and the hand-over.
#include "dunya/KaleTurnuvaServisi.hpp"
#include "harita/KaleTurnuvaGorunumu.hpp"
#include "harita_ortami.hpp"
#include "motor/console.hpp"

#include <algorithm>

namespace harita_test {
namespace {

using oyun::KaleTurnuvaServisi;
using oyun::TurnuvaTablosuGorunumu;

// Shared by the tests below. It is const and a result is recorded into the dictionary passed in,
// so nothing carries over from one test to the next.
const KaleTurnuvaServisi SERVIS;

// Leaving oyuncular empty still gives each race four players and so one team, as the race lines
// below show. With one team per race, each pair of races meets exactly once.
motor::Dictionary turnuva(std::vector<std::string> irklar, const motor::Dictionary& oyuncular = {})
{
    return SERVIS.turnuva_olustur("kale_019", irklar, {}, oyuncular);
}

// The defaults describe an elf who has joined the war and looks at the first page, so a test
// passes only what it wants to differ. kaleler feeds the castle figure of the race lines, and a
// race missing from it reads 0.
TurnuvaTablosuGorunumu tablo(const motor::Dictionary& t, int sayfa = 0, bool katildi = true,
                             const std::string& irk = "elf", const motor::Dictionary& kaleler = {})
{
    return oyun::kale_turnuva_tablosu_gorunumu({"kale_019", t, sayfa, kaleler, katildi, irk});
}

// Drops the colours so that a whole list of rows can be compared in one expectation, order
// included.
std::vector<std::string> metinler(const std::vector<oyun::TurnuvaSatiri>& satirlar)
{
    std::vector<std::string> sonuc;
    for (const oyun::TurnuvaSatiri& s : satirlar)
        sonuc.push_back(s.metin);
    return sonuc;
}

TEST(KaleTurnuvaDurumu, EachStateHasItsLine)
{
    // Three races give three matches, in this index order: 0 is ork against elf, 1 is ork against
    // iblis, 2 is elf against iblis.
    motor::Dictionary uc = turnuva({"ork", "elf", "iblis"});
    // The deep copy is needed because a nested dictionary is shared with its holder. Without it
    // the result recorded here could show up in uc, which must still read 0/3 further down.
    motor::Dictionary oynanan = uc.duplicate(true);
    ASSERT_TRUE(SERVIS.mac_sonucunu_kaydet(oynanan, 0, "elf"));
    // Each race beats one other and all hold no castles: the tie cannot be broken.
    motor::Dictionary berabere = uc.duplicate(true);
    ASSERT_TRUE(SERVIS.mac_sonucunu_kaydet(berabere, 0, "ork"));
    ASSERT_TRUE(SERVIS.mac_sonucunu_kaydet(berabere, 1, "iblis"));
    ASSERT_TRUE(SERVIS.mac_sonucunu_kaydet(berabere, 2, "elf"));
    // Two races with one team each have a single match, so this one result finishes the tournament
    // and the line names the winner instead of a count.
    motor::Dictionary biten = turnuva({"elf", "iblis"});
    ASSERT_TRUE(SERVIS.mac_sonucunu_kaydet(biten, 0, "iblis"));

    // The cases run from no tournament at all, through one race waiting for a rival, to a finished
    // one. The count in the text is matches played out of all matches, so one recorded result of
    // three reads 1/3.
    const std::vector<std::pair<motor::Dictionary, std::string>> vakalar = {
        {{}, "Kale savaşı: Henüz başlamadı"},
        {turnuva({"elf"}), "Kale savaşı: Rakip ırk bekleniyor"},
        {uc, "Kale savaşı: 0/3 maç"},
        {oynanan, "Kale savaşı: 1/3 maç"},
        {berabere, "Kale savaşı: Tek maçlık final bekleniyor"},
        {biten, "Kazanan: İblisler"},
    };
    for (const auto& [t, yazi] : vakalar)
        EXPECT_EQ(oyun::kale_turnuva_durum_yazisi(t), yazi);

    // A tie offers no final to join.
    const TurnuvaTablosuGorunumu v = tablo(berabere);
    EXPECT_EQ(v.durum.metin, "Kale savaşı: Tek maçlık final bekleniyor");
    // -1 stands for no match to join. All three matches are played here, so the button is off
    // although tablo() says the player has joined.
    EXPECT_EQ(v.siradaki_mac, -1);
    EXPECT_TRUE(v.katil_pasif);
}

TEST(KaleTurnuvaTablosu, FourRacesFitOnePageWithTheirLines)
{
    // Four races make 4 * 3 / 2 = 6 pairs, one match each, which stays under the seven rows of a
    // page. Castles are given for the orcs alone, so the demons' line has to fall back to 0.
    const TurnuvaTablosuGorunumu v =
        tablo(turnuva({"ork", "elf", "nekromans", "iblis"}), 0, true, "elf", motor::Dictionary{{"ork", 2}});
    EXPECT_EQ(v.baslik, "KALE TURNUVASI — kale_019");
    ASSERT_TRUE(v.turnuva_var);
    ASSERT_EQ(v.irk_satirlari.size(), 4u);
    EXPECT_EQ(v.irk_satirlari[0].metin, "Orklar  |  Oyuncu: 4  |  Takım: 1  |  Galibiyet: 0  |  Kale: 2");
    EXPECT_EQ(v.irk_satirlari[3].metin, "İblisler  |  Oyuncu: 4  |  Takım: 1  |  Galibiyet: 0  |  Kale: 0");
    // Matches follow the order the races were given in: the first race meets each later one, then
    // the second does, and so on. Changing that order would change which index a recorded result
    // belongs to.
    EXPECT_EQ(
        metinler(v.mac_satirlari),
        (std::vector<std::string>{
            "Maç 1: Orklar  —  Elfler  |  OYNANACAK", "Maç 2: Orklar  —  Nekromanslar  |  OYNANACAK",
            "Maç 3: Orklar  —  İblisler  |  OYNANACAK", "Maç 4: Elfler  —  Nekromanslar  |  OYNANACAK",
            "Maç 5: Elfler  —  İblisler  |  OYNANACAK", "Maç 6: Nekromanslar  —  İblisler  |  OYNANACAK"}));
    EXPECT_EQ(v.sayfa_yazisi.metin, "Sayfa 1/1");
    EXPECT_TRUE(v.onceki_pasif);
    EXPECT_TRUE(v.sonraki_pasif);
    EXPECT_FALSE(v.katil_pasif);
    // The index counts from 0 while the row text counts from 1, so the elf's next match 0 is the
    // row that reads "Maç 1".
    EXPECT_EQ(v.siradaki_mac, 0);
}

TEST(KaleTurnuvaTablosu, PagesOfSevenAreLimitedAndRowsShowForfeitsAndResults)
{
    // 40 and 28 players: 10 and 7 teams, ten matches of which the last three are forfeits won by the orcs.
    motor::Dictionary t = turnuva({"ork", "elf"}, motor::Dictionary{{"ork", 40}, {"elf", 28}});
    // Match 0 goes to the elves, so they have one win. The orcs' three wins further down come from
    // the forfeits alone, which shows that forfeits count as wins without being recorded by hand.
    ASSERT_TRUE(SERVIS.mac_sonucunu_kaydet(t, 0, "elf"));

    const TurnuvaTablosuGorunumu ilk = tablo(t, 0);
    // Ten matches split into a page of seven and a page of three.
    ASSERT_EQ(ilk.mac_satirlari.size(), 7u);
    EXPECT_EQ(ilk.mac_satirlari[0].metin, "Maç 1: Orklar  —  Elfler  |  Kazanan: Elfler");
    // The colour follows the state of the row: one for a played match, white for a match still to
    // come and a third for a forfeit, checked on the last page.
    EXPECT_EQ(ilk.mac_satirlari[0].renk, motor::Color(0.55f, 0.85f, 0.6f, 1.0f));
    EXPECT_EQ(ilk.mac_satirlari[1].metin, "Maç 2: Orklar  —  Elfler  |  OYNANACAK");
    EXPECT_EQ(ilk.mac_satirlari[1].renk, motor::Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(ilk.irk_satirlari[0].metin, "Orklar  |  Oyuncu: 40  |  Takım: 10  |  Galibiyet: 3  |  Kale: 0");
    EXPECT_EQ(ilk.irk_satirlari[1].metin, "Elfler  |  Oyuncu: 28  |  Takım: 7  |  Galibiyet: 1  |  Kale: 0");
    EXPECT_EQ(ilk.sayfa_yazisi.metin, "Sayfa 1/2");
    EXPECT_TRUE(ilk.onceki_pasif);
    EXPECT_FALSE(ilk.sonraki_pasif);

    // Page numbers count from 0, so 1 is the last page here. Asking for 9 must land on the same
    // page instead of an empty one.
    for (int istenen : {1, 9}) {
        const TurnuvaTablosuGorunumu son = tablo(t, istenen);
        EXPECT_EQ(son.sayfa, 1);
        ASSERT_EQ(son.mac_satirlari.size(), 3u);
        // Numbering runs on across pages: the first row of the second page has index 7 and reads
        // "Maç 8". It is also the first forfeit, since the orcs' teams 8 to 10 have no elf team to
        // meet.
        EXPECT_EQ(son.mac_satirlari[0].metin, "Maç 8: Orklar  —  Elfler  |  HÜKMEN: Orklar KAZANDI");
        EXPECT_EQ(son.mac_satirlari[0].renk, motor::Color(1.0f, 0.76f, 0.3f, 1.0f));
        EXPECT_EQ(son.sayfa_yazisi.metin, "Sayfa 2/2");
        EXPECT_FALSE(son.onceki_pasif);
        EXPECT_TRUE(son.sonraki_pasif);
    }
    // A negative page is raised to the first one, just as a page too high is lowered to the last.
    EXPECT_EQ(tablo(t, -3).sayfa, 0);
}

TEST(KaleTurnuvaTablosu, JoiningNeedsTheWarJoinedAndAnUnplayedMatchOfThePlayersRace)
{
    motor::Dictionary t = turnuva({"ork", "elf", "iblis"});
    // Not having joined the war switches the button off but does not hide the next match: the
    // demons' first match is still found at index 1.
    EXPECT_TRUE(tablo(t, 0, false, "iblis").katil_pasif);
    EXPECT_EQ(tablo(t, 0, false, "iblis").siradaki_mac, 1);

    EXPECT_FALSE(tablo(t, 0, true, "iblis").katil_pasif);
    // With match 1 played the demons move on to match 2. Once that is played too they have none
    // left, and the button goes off even though the war was joined.
    ASSERT_TRUE(SERVIS.mac_sonucunu_kaydet(t, 1, "iblis"));
    EXPECT_EQ(tablo(t, 0, true, "iblis").siradaki_mac, 2);
    ASSERT_TRUE(SERVIS.mac_sonucunu_kaydet(t, 2, "elf"));
    EXPECT_EQ(tablo(t, 0, true, "iblis").siradaki_mac, -1);
    EXPECT_TRUE(tablo(t, 0, true, "iblis").katil_pasif);
    // The orcs still have their match against the elves.
    EXPECT_EQ(tablo(t, 0, true, "ork").siradaki_mac, 0);
}

TEST(KaleTurnuvaTablosu, WithoutATournamentOnlyItsAbsenceIsShown)
{
    // An empty dictionary means no tournament. The default arguments still say that the player has
    // joined, so the button is off purely for want of a match.
    const TurnuvaTablosuGorunumu v = tablo({});
    EXPECT_FALSE(v.turnuva_var);
    EXPECT_EQ(v.bos_yazisi, "Henüz en az iki ırk bu kaleye ulaşmadı.");
    EXPECT_TRUE(v.irk_satirlari.empty());
    EXPECT_TRUE(v.mac_satirlari.empty());
    EXPECT_TRUE(v.katil_pasif);
}

// ---- On the map ----

class HaritaTurnuvasi : public HaritaTesti
{
protected:
    // The profile is written before the map is opened, because the map takes its starting state
    // from it. Entries of ek are laid over the two defaults, so a test can add castles or
    // tournaments, or replace a default.
    HaritaEkrani* elf_haritasi(motor::Dictionary ek = {})
    {
        motor::Dictionary profil{{"surum", 1}, {"aktif_oyuncu_irki", "elf"}};
        for (const auto& [k, v] : ek)
            profil.set(k.as_string(), v);
        profil_yaz(profil);
        return harita_ac();
    }
    // The looked-up castle is dereferenced without a check, so id must be a castle of the map. A
    // copy is handed on, which keeps the argument independent of the map's own list.
    static void katil(HaritaEkrani& h, std::string_view id)
    {
        h._kale_savasina_katil(oyun::HaritaKalesi(*h._kale_bilgisini_id_ile_al(id)));
    }
    // Gives null when no table is open, which the tests use to see that it has been closed. Ask
    // again after a page change, since paging puts a new layer in place of the old one.
    motor::Control* tablo_katmani(HaritaEkrani& h)
    {
        return dynamic_cast<motor::Control*>(h.find_child("KALE_TURNUVA_KATMANI", false));
    }
    // A tournament of ten matches at kale_019 the elf player joined.
    HaritaEkrani* on_macli_harita()
    {
        // The elf race, the joined war and the ready tournament together make the join button
        // usable as soon as the table opens. The player counts give seven matches on the first
        // page and three on the second.
        return elf_haritasi(motor::Dictionary{
            {"oyuncunun_katildigi_kale_savaslari", motor::Array{"kale_019"}},
            {"kale_turnuvalari",
             motor::Dictionary{
                 {"kale_019", turnuva({"ork", "elf"}, motor::Dictionary{{"ork", 40}, {"elf", 28}})}}}});
    }
    // The labels whose names start so, in order.
    static std::vector<std::string> adli_yazilar(motor::Node* kok, std::string_view ad)
    {
        // Looks at the direct children alone and skips nodes that are no labels. The result
        // follows the order of the children, which is the order the rows were added in.
        std::vector<std::string> sonuc;
        for (const auto& c : kok->children())
            if (auto* l = dynamic_cast<motor::Label*>(c.get()); l && l->name().starts_with(ad))
                sonuc.push_back(l->text());
        return sonuc;
    }
};

TEST_F(HaritaTurnuvasi, AWarStartsOnlyWhereTwoRacesReachTheCastleAndIsSaved)
{
    HaritaEkrani* h = elf_haritasi();
    // Only the elves reach kale_001 at the start of a game.
    katil(*h, "kale_001");
    // The player's position moves to the castle even though no war can start there with a single
    // race.
    EXPECT_EQ(h->oyuncunun_bulundugu_kale_id, "kale_001");
    EXPECT_TRUE(h->kale_turnuvalari.empty());
    EXPECT_EQ(h->_kale_turnuva_durum_yazisi_al("kale_001"), "Kale savaşı: Henüz başlamadı");
    ASSERT_TRUE(h->kale_bilgi_paneli) << "the info panel opens again";
    // The panel holds other lines as well, so the two that matter are searched for instead of
    // comparing the whole list.
    const std::vector<std::string> panel = yazilar(h->kale_bilgi_paneli.get());
    EXPECT_NE(std::find(panel.begin(), panel.end(), "Kale savaşı: Henüz başlamadı"), panel.end());
    EXPECT_NE(std::find(panel.begin(), panel.end(), "Konumun: kale_001"), panel.end());

    // The elf and the demon start castles both reach kale_019.
    katil(*h, "kale_019");
    const motor::Dictionary t = h->kale_turnuvalari.get_dictionary("kale_019");
    EXPECT_EQ(t.get_array("irklar"), (motor::Array{"elf", "iblis"}));
    // Two races with one team each give one match, hence 0/1 in the status line below.
    ASSERT_EQ(t.get_array("eslesmeler").size(), 1u);
    EXPECT_EQ(h->_kale_turnuva_durum_yazisi_al("kale_019"), "Kale savaşı: 0/1 maç");

    // Read back from the file and not from the map, so this proves that joining has saved. Both
    // joined castles are listed in the order of joining, while the position holds just the last
    // one.
    const motor::Dictionary profil = profil_oku();
    EXPECT_EQ(profil.get_array("oyuncunun_katildigi_kale_savaslari"), (motor::Array{"kale_001", "kale_019"}));
    EXPECT_EQ(profil.get_string("oyuncunun_bulundugu_kale_id"), "kale_019");
    EXPECT_EQ(profil.get_dictionary("kale_turnuvalari").get_dictionary("kale_019").get_array("irklar"),
              (motor::Array{"elf", "iblis"}));

    // Joining again neither repeats the war nor replaces its tournament; a start castle is no war.
    h->kale_turnuvalari.get_dictionary("kale_019").set("durum", "tamamlandi");
    katil(*h, "kale_019");
    katil(*h, "kale_007");
    EXPECT_EQ(h->oyuncunun_katildigi_kale_savaslari, (std::vector<std::string>{"kale_001", "kale_019"}));
    EXPECT_EQ(h->kale_turnuvalari.get_dictionary("kale_019").get_string("durum"), "tamamlandi");
    // Started directly, a start castle and an unknown id both give back an empty tournament, even
    // with two races at hand, and the start castle gets no entry in the map's list.
    EXPECT_TRUE(h->_kale_turnuvasini_baslat("kale_007", {"elf", "ork"}, {}).empty());
    EXPECT_TRUE(h->_kale_turnuvasini_baslat("kale_yok", {"elf", "ork"}, {}).empty());
    EXPECT_FALSE(h->kale_turnuvalari.has("kale_007"));
}

TEST_F(HaritaTurnuvasi, TheOwnerComesFirstThenTheRoadJoinedOwnersInRoadOrder)
{
    // A castle whose every road leads to another ordinary castle, so that all of them can change hands.
    oyun::HaritaModeli m;
    // The roads have to be built before the model can be asked which castles they join.
    m.baglanti_agini_olustur();
    std::string secilen;
    std::vector<std::string> komsular;
    // Takes the first castle that fits. A start castle next to it would bring in a race of its
    // own, and fewer than three roads would leave no room for the repeated owner below.
    for (const oyun::HaritaKalesi& k : m.kaleler) {
        const auto bagli = m.bagli_kaleler(k.id);
        if (k.baslangic || bagli.size() < 3 ||
            std::any_of(bagli.begin(), bagli.end(), [](const oyun::HaritaKalesi* b) { return b->baslangic; }))
            continue;
        secilen = k.id;
        // The neighbours are kept in road order, because the order of races expected below depends
        // on it.
        for (const oyun::HaritaKalesi* b : bagli)
            komsular.push_back(b->id);
        break;
    }
    // Guards the indexing that follows: when a castle was found, komsular has at least three
    // entries.
    ASSERT_FALSE(secilen.empty());
    // The orcs own the first and the third neighbour, so they reach the castle over two roads but
    // may appear just once, at the place of the first.
    motor::Dictionary sahiplikler{{secilen, motor::Dictionary{{"sahip", "elf"}}},
                                  {komsular[0], motor::Dictionary{{"sahip", "ork"}}},
                                  {komsular[1], motor::Dictionary{{"sahip", "nekromans"}}},
                                  {komsular[2], motor::Dictionary{{"sahip", "ork"}}}};
    HaritaEkrani* h = elf_haritasi(motor::Dictionary{{"harita_kale_sahiplikleri", sahiplikler}});

    EXPECT_EQ(h->_kale_savasina_ulasan_irklar_al(secilen),
              (std::vector<std::string>{"elf", "ork", "nekromans"}));
    const motor::Dictionary sayilar = h->_irk_kale_sayilarini_al();
    // All four races are listed, in a fixed order, even the demons who took nothing. A start
    // castle counts for its race: the elves have the chosen castle and their own, which makes 2.
    EXPECT_EQ(sayilar.keys(), (motor::Array{"ork", "elf", "nekromans", "iblis"}));
    EXPECT_EQ(sayilar.get_int("ork"), 3) << "two taken castles and the start castle";
    EXPECT_EQ(sayilar.get_int("elf"), 2);
    EXPECT_EQ(sayilar.get_int("iblis"), 1);

    katil(*h, secilen);
    const motor::Dictionary t = h->kale_turnuvalari.get_dictionary(secilen);
    EXPECT_EQ(t.get_array("irklar"), (motor::Array{"elf", "ork", "nekromans"}));
    EXPECT_EQ(t.get_dictionary("kale_sayilari").get_int("ork"), 3);
    // Three races give three pairs with one match each. The ids step by a hundred from pair to
    // pair, so the first match of each pair is 1, 101 and 201.
    std::vector<std::int64_t> kimlikler;
    for (const motor::Variant& mac : t.get_array("eslesmeler"))
        kimlikler.push_back(mac.as_dictionary().get_int("mac_id"));
    EXPECT_EQ(kimlikler, (std::vector<std::int64_t>{1, 101, 201}));
}

TEST_F(HaritaTurnuvasi, TheTablePagesReplaceItAtOnceAndItsWayBackRemovesIt)
{
    HaritaEkrani* h = on_macli_harita();
    h->_kale_turnuva_ekranini_ac("kale_019");
    motor::Control* ilk = tablo_katmani(*h);
    ASSERT_NE(ilk, nullptr);
    EXPECT_EQ(ilk->rect(), (motor::Rect2{170.0, 70.0, 1260.0, 760.0}));
    EXPECT_EQ(ilk->z_index(), 800);
    // Zoomed in or out, the table keeps its place on the screen.
    for (double zoom : {1.6, 0.7}) {
        // The zoom and the map's scale are set by hand, so the table has to be placed again
        // afterwards. Being a child of the map it would otherwise grow or move with it.
        h->yakinlastirma.zoom = zoom;
        h->set_scale({zoom, zoom});
        h->_kale_turnuva_katmanini_yerlestir();
        // Checking two opposite corners covers both place and size: 170 + 1260 = 1430 and 70 + 760
        // = 830.
        for (const auto& [yerel, ekran] :
             {std::pair{motor::Vec2{0.0, 0.0}, motor::Vec2{170.0, 70.0}},
              std::pair{motor::Vec2{1260.0, 760.0}, motor::Vec2{1430.0, 830.0}}}) {
            EXPECT_NEAR(ilk->to_global(yerel).x, ekran.x, 1e-6) << zoom;
            EXPECT_NEAR(ilk->to_global(yerel).y, ekran.y, 1e-6) << zoom;
        }
    }
    // Back to no zoom, so that the rest of the test, with its taps on castles, runs on the map at
    // its normal scale.
    h->yakinlastirma.zoom = 1.0;
    h->set_scale({1.0, 1.0});
    h->_kale_turnuva_katmanini_yerlestir();
    EXPECT_EQ(adli_yazilar(ilk, "TURNUVA_MACI").size(), 7u);
    ASSERT_NE(buton(ilk, "← ÖNCEKİ"), nullptr);
    EXPECT_TRUE(buton(ilk, "← ÖNCEKİ")->is_disabled());
    EXPECT_EQ(buton(ilk, "SONRAKİ →")->size(), (motor::Vec2{180.0, 46.0}));

    // A weak pointer, since the old page is going to be deleted and a raw one could not tell when
    // that has happened.
    motor::Weak<motor::Control> eski = ilk;
    // The button that sends this signal belongs to the page being replaced. Deleting the page on
    // the spot would destroy the button while it is still emitting, so the page is detached first
    // and deleted later.
    buton(ilk, "SONRAKİ →")->pressed.emit();
    motor::Control* ikinci = tablo_katmani(*h);
    ASSERT_NE(ikinci, nullptr);
    EXPECT_NE(ikinci, ilk);
    ASSERT_TRUE(eski) << "the old page lives until the frame is over";
    EXPECT_EQ(eski->parent(), nullptr) << "but is out of the map at once";
    EXPECT_EQ(adli_yazilar(ikinci, "TURNUVA_SAYFASI"), (std::vector<std::string>{"Sayfa 2/2"}));
    EXPECT_EQ(adli_yazilar(ikinci, "TURNUVA_MACI").size(), 3u);
    EXPECT_TRUE(buton(ikinci, "SONRAKİ →")->is_disabled());
    // One frame carries out the delayed deletion, and the weak pointer turns empty.
    kare();
    EXPECT_FALSE(eski);

    // While the table is open a tap on the map behind it opens no castle panel.
    tikla(kale_noktasi(*h, "kale_019"));
    EXPECT_FALSE(h->kale_bilgi_paneli);

    buton(ikinci, "HARİTAYA DÖN")->pressed.emit();
    EXPECT_EQ(tablo_katmani(*h), nullptr);
    kare();
    tikla(kale_noktasi(*h, "kale_019"));
    EXPECT_TRUE(h->kale_bilgi_paneli) << "the map answers taps again";
}

TEST_F(HaritaTurnuvasi, ACastleWithoutATournamentShowsOnlyThatAndTheWayBack)
{
    HaritaEkrani* h = elf_haritasi();
    h->_kale_turnuva_ekranini_ac("kale_001");
    motor::Control* k = tablo_katmani(*h);
    ASSERT_NE(k, nullptr);
    // The whole list is compared, button texts included, so this also proves that there are no
    // paging buttons, no join button and no rows.
    EXPECT_EQ(yazilar(k),
              (std::vector<std::string>{"KALE TURNUVASI — kale_001",
                                        "Henüz en az iki ırk bu kaleye ulaşmadı.", "HARİTAYA DÖN"}));
}

TEST_F(HaritaTurnuvasi, TheJoinButtonHandsTheNextMatchToTheBattleScene)
{
    HaritaEkrani* h = on_macli_harita();
    h->_kale_turnuva_ekranini_ac("kale_019");
    motor::Button* katil_butonu = buton(tablo_katmani(*h), "SIRADAKİ 4'E 4 MAÇA KATIL");
    ASSERT_NE(katil_butonu, nullptr);
    ASSERT_FALSE(katil_butonu->is_disabled());
    katil_butonu->pressed.emit();
    // The battle scene finds its match through the profile: the castle, the index counted from 0,
    // both races in match order and the player's own race.
    EXPECT_EQ(profil_oku().get_dictionary("bekleyen_kale_savasi"),
              (motor::Dictionary{{"kale_id", "kale_019"},
                                 {"mac_indexi", 0},
                                 {"irklar", motor::Array{"ork", "elf"}},
                                 {"oyuncu_irki", "elf"}}));
    EXPECT_EQ(agac.get_meta("introyu_atla", false), motor::Variant(true));
    // The opened scene is looked at after a frame has run; the profile was already written before
    // it.
    kare();
    EXPECT_EQ(acilan_sahneler, (std::vector<std::string>{"zarvenik"}));
}

TEST_F(HaritaTurnuvasi, AHandOverWhoseWriteFailsStillGoesToTheBattle)
{
    HaritaEkrani* h = on_macli_harita();
    const std::string bozuk = "{ kayit bozuk";
    // The file is broken after the map has read it, so the tournament is still in memory while
    // reading the profile for the hand-over fails.
    ASSERT_TRUE(motor::fs::write_atomic(profil_yolu, bozuk));
    // Has to exist before the call, or the message would be missed. The message names the castle
    // and the match index as given, here 1.
    motor::ConsoleCapture konsol;
    h->_harita_kale_macina_gec("kale_019", 1);
    EXPECT_TRUE(konsol.contains("Kale maçı oyuncu kaydına yazılamadı (kale_019, maç 1)"));
    EXPECT_EQ(motor::fs::read_file(profil_yolu).value_or(""), bozuk)
        << "an unreadable profile is not written over";
    kare();
    EXPECT_EQ(acilan_sahneler, (std::vector<std::string>{"zarvenik"}));
}

TEST_F(HaritaTurnuvasi, NoHandOverWithAWorldOrForAMatchThatIsNotThere)
{
    HaritaEkrani* h = on_macli_harita();
    // The ten matches have indices 0 to 9, so -1 and 10 are the nearest ones outside.
    for (std::int64_t index : {-1, 10})
        h->_harita_kale_macina_gec("kale_019", index);
    h->_harita_kale_macina_gec("kale_001", 0);
    // From here on a world exists. Match 0 of kale_019 would be handed over without one, so its
    // refusal comes from the world alone.
    dunya_kur();
    kare();
    ASSERT_NE(h->_deneme_dunyasi_al(), nullptr);
    h->_harita_kale_macina_gec("kale_019", 0);
    kare();
    // Covers all four attempts at once: no scene was opened and nothing was left in the profile.
    EXPECT_TRUE(acilan_sahneler.empty());
    EXPECT_FALSE(profil_oku().has("bekleyen_kale_savasi"));
}

TEST_F(HaritaTurnuvasi, TheTableReadsInEveryLanguage)
{
    HaritaEkrani* h = on_macli_harita();
    std::vector<std::string> turkce;
    // The Turkish row has to come before the others in DILLER, because its texts are what they are
    // compared with. If another came first, turkce would still be empty and the size check would
    // stop the test.
    for (const oyun::DilSatiri& dil : oyun::DILLER) {
        ASSERT_EQ(oyun::Dil::dil_sec(dil.ad), dil.ad);
        SCOPED_TRACE(dil.ad);
        // Opened anew for each language, so that the texts are built again in the one just chosen.
        h->_kale_turnuva_ekranini_ac("kale_019");
        const std::vector<std::string> metin = yazilar(tablo_katmani(*h));
        if (dil.kod == "tr") {
            turkce = metin;
            continue;
        }
        ASSERT_EQ(metin.size(), turkce.size());
        // Texts are compared place by place, so a single line left in Turkish fails and is named
        // in the message.
        for (std::size_t i = 0; i < metin.size(); ++i)
            EXPECT_NE(metin[i], turkce[i]) << "still reads \"" << metin[i] << "\"";
        EXPECT_NE(h->_kale_turnuva_durum_yazisi_al("kale_001"), "Kale savaşı: Henüz başlamadı");
    }
}

} // namespace
} // namespace harita_test
