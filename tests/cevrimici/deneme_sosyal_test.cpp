// The stand-in's social records between real characters of one world: friendly duels, the boss lobby and
// player clans, each action's refusal codes, and what every player's state then shows.
#include "cevrimici_ortami.hpp"
#include "uzak_oyuncu.hpp"

#include <algorithm>

namespace cevrimici_test {
namespace {

class DenemeSosyal : public CevrimiciTesti
{
protected:
    // The letter is repeated to 64 characters to make the device secret. A known secret keeps its
    // account, so players in one test need different letters: 'a' and 'b' are two accounts, 'a'
    // twice would be one.
    UzakOyuncu oyuncu(char harf, const std::string& irk = "ork")
    {
        return UzakOyuncu(sunucu_, std::string(64, harf), irk);
    }
    // The character seen as gone a minute ago.
    void cevrimdisi_yap(const UzakOyuncu& o)
    {
        // Edits the stored character directly instead of sending a request. The player should send
        // nothing afterwards if it is to stay offline.
        oyun_->karakteri_degistir(o.hesap, "dunya-1", [](deneme_sunucusu::Karakter& k) {
            k.son_temas = std::chrono::steady_clock::now() - std::chrono::minutes(1);
        });
    }
    static bool icerir(const json& liste, const std::string& x)
    {
        // The string is wrapped in `json` so that elements compare as JSON values. An empty or
        // null list gives false.
        return std::find(liste.begin(), liste.end(), json(x)) != liste.end();
    }
};

TEST_F(DenemeSosyal, ADuelInvitedAndAcceptedPutsBothIntoTheSameDuel)
{
    UzakOyuncu a = oyuncu('a'), b = oyuncu('b');
    // Each sees the other as an online, free player and a duel candidate, and itself as "yerel_oyuncu".
    a.yukle();
    // A reference into `a.durum`, not a copy, so it is used up before a's next command replaces
    // the state.
    const json& gorunen = a.durum["world_view"]["oyuncular"];
    // This has to stop the test on failure, because indexing a const `json` with a missing key is
    // undefined.
    ASSERT_TRUE(gorunen.contains(b.kimlik));
    EXPECT_TRUE(gorunen[b.kimlik]["online"].get<bool>());
    EXPECT_FALSE(gorunen[b.kimlik]["busy"].get<bool>());
    EXPECT_TRUE(gorunen.contains("yerel_oyuncu"));
    EXPECT_TRUE(icerir(a.durum["duel_candidates"], b.kimlik));

    ASSERT_TRUE(a.komut("duel_invite", {b.kimlik})["ok"].get<bool>());
    EXPECT_EQ(a.durum["view"], "duel_wait");
    // A lower bound instead of an exact value, since time runs between the invitation and this
    // check.
    EXPECT_GT(a.durum["duel"]["seconds_left"].get<double>(), 55.0);
    // A second invitation while one waits, and inviting oneself, are refused.
    EXPECT_EQ(UzakOyuncu::hata(a.komut("duel_invite", {b.kimlik})), "player_unavailable");
    EXPECT_EQ(UzakOyuncu::hata(b.komut("duel_invite", {b.kimlik})), "player_unavailable");

    b.yukle();
    ASSERT_EQ(b.durum["duel_invitations"].size(), 1u);
    // Copied, because accepting changes `b.durum` while the id is needed again at the end to show
    // that an invitation works once.
    const json davet = b.durum["duel_invitations"][0];
    EXPECT_EQ(davet["from"], a.kimlik);
    // Waiting for an answer already counts as busy, which also takes a out of b's duel candidates.
    EXPECT_TRUE(b.durum["world_view"]["oyuncular"][a.kimlik]["busy"].get<bool>());
    EXPECT_FALSE(icerir(b.durum["duel_candidates"], a.kimlik));

    ASSERT_TRUE(b.komut("duel_accept", {davet["id"]})["ok"].get<bool>());
    // Only b sent the accept, so a must reload to find itself in the battle.
    a.yukle();
    for (const UzakOyuncu* o : {&a, &b}) {
        EXPECT_EQ(o->durum["view"], "battle");
        EXPECT_TRUE(o->durum["battle"]["duel"].get<bool>());
        EXPECT_EQ(o->durum["battle"]["status"], "active");
        EXPECT_TRUE(o->durum["duel_invitations"].empty());
    }
    EXPECT_EQ(UzakOyuncu::hata(b.komut("duel_accept", {davet["id"]})), "duel_invitation_expired");
}

TEST_F(DenemeSosyal, ARejectedOrCancelledDuelEndsTheWaitAndOfflinePlayersCannotBeInvited)
{
    UzakOyuncu a = oyuncu('a'), b = oyuncu('b'), c = oyuncu('c');
    ASSERT_TRUE(a.komut("duel_invite", {b.kimlik})["ok"].get<bool>());
    // b learns the invitation's id only from a fresh state.
    b.yukle();
    ASSERT_TRUE(b.komut("duel_reject", {b.durum["duel_invitations"][0]["id"]})["ok"].get<bool>());
    a.yukle();
    EXPECT_EQ(a.durum["view"], "main");
    EXPECT_TRUE(a.durum["duel"].empty());

    // A rejection does not bar a from inviting the same player again.
    ASSERT_TRUE(a.komut("duel_invite", {b.kimlik})["ok"].get<bool>());
    ASSERT_TRUE(a.komut("duel_cancel")["ok"].get<bool>());
    EXPECT_EQ(a.durum["view"], "main");
    EXPECT_TRUE(b.yukle()["duel_invitations"].empty());
    EXPECT_EQ(UzakOyuncu::hata(a.komut("duel_cancel")), "duel_not_pending");

    cevrimdisi_yap(c);
    a.yukle();
    EXPECT_FALSE(a.durum["world_view"]["oyuncular"][c.kimlik]["online"].get<bool>());
    EXPECT_FALSE(icerir(a.durum["duel_candidates"], c.kimlik));
    // Taken before the two refused invitations and compared after a reload, so a refusal that
    // still changed a's character would show up as a new revision.
    const std::int64_t revizyon = a.durum["revision"];
    EXPECT_EQ(UzakOyuncu::hata(a.komut("duel_invite", {c.kimlik})), "player_offline");
    // An id that belongs to nobody gets a different code from a known player who is offline.
    EXPECT_EQ(UzakOyuncu::hata(a.komut("duel_invite", {"yok"})), "player_unavailable");
    EXPECT_EQ(a.yukle()["revision"], revizyon);
}

TEST_F(DenemeSosyal, TheBossLobbyInvitesJoinsAndStartsOnlyWithFourMembersByItsLeader)
{
    UzakOyuncu a = oyuncu('a'), b = oyuncu('b'), c = oyuncu('c'), d = oyuncu('d');
    ASSERT_TRUE(a.komut("lobby_create", {"kizilkan_goril", 2})["ok"].get<bool>());
    EXPECT_EQ(a.durum["view"], "lobby");
    EXPECT_EQ(a.durum["lobby"]["leader"], a.kimlik);
    EXPECT_EQ(a.durum["lobby"]["difficulty"], 2.0);
    for (const UzakOyuncu* o : {&b, &c, &d})
        EXPECT_TRUE(icerir(a.durum["boss_candidates"], o->kimlik));

    ASSERT_TRUE(a.komut("lobby_invite", {b.kimlik})["ok"].get<bool>());
    EXPECT_TRUE(icerir(a.durum["lobby"]["invites"], b.kimlik));
    b.yukle();
    ASSERT_EQ(b.durum["invitations"].size(), 1u);
    // The invitation's id is what `lobby_join` takes. Knowing it is not enough: c sends the same
    // id without being invited and is refused.
    const json lobi = b.durum["invitations"][0]["id"];
    EXPECT_EQ(UzakOyuncu::hata(c.komut("lobby_join", {lobi})), "invalid_lobby_invitation");
    ASSERT_TRUE(b.komut("lobby_join", {lobi})["ok"].get<bool>());
    // Members are listed in joining order, with the founder first.
    EXPECT_EQ(b.durum["lobby"]["members"], json({a.kimlik, b.kimlik}));
    EXPECT_TRUE(b.durum["boss_candidates"].empty()); // only the leader gets candidates
    EXPECT_EQ(UzakOyuncu::hata(b.komut("lobby_invite", {c.kimlik})), "lobby_leader_required");
    a.yukle();
    EXPECT_FALSE(icerir(a.durum["boss_candidates"], b.kimlik));
    // The leader is asking here, so the refusal comes from the count: two members out of four.
    EXPECT_EQ(UzakOyuncu::hata(a.komut("lobby_start")), "lobby_not_full");

    // a and b are already in, so c and d bring the lobby to four.
    for (UzakOyuncu* o : {&c, &d}) {
        ASSERT_TRUE(a.komut("lobby_invite", {o->kimlik})["ok"].get<bool>());
        o->yukle();
        ASSERT_TRUE(o->komut("lobby_join", {o->durum["invitations"][0]["id"]})["ok"].get<bool>());
    }
    b.yukle();
    // Tried only once the lobby is full, so that the missing leadership is the reason for the
    // refusal and not the number of members.
    EXPECT_EQ(UzakOyuncu::hata(b.komut("lobby_start")), "lobby_leader_required");
    a.yukle();
    ASSERT_TRUE(a.komut("lobby_start")["ok"].get<bool>());
    for (UzakOyuncu* o : {&a, &b, &c, &d}) {
        o->yukle();
        EXPECT_EQ(o->durum["view"], "battle");
        EXPECT_TRUE(o->durum["battle"]["group"].get<bool>());
        // Starting the battle removes the lobby from each member's state.
        EXPECT_TRUE(o->durum["lobby"].empty());
    }
}

TEST_F(DenemeSosyal, AClanIsFoundedJoinedHandedOverAndLeft)
{
    // a and b share the default race "ork"; e is an elf, for the checks that keep races apart.
    UzakOyuncu a = oyuncu('a'), b = oyuncu('b'), e = oyuncu('e', "elf");
    EXPECT_EQ(UzakOyuncu::hata(a.komut("clan_create", {"ab"})), "invalid_clan_name");
    EXPECT_EQ(UzakOyuncu::hata(a.komut("clan_create", {"Kurt<b>"})), "invalid_clan_name");
    // The name is trimmed first.
    ASSERT_TRUE(a.komut("clan_create", {"  Kurtlar  "})["ok"].get<bool>());
    EXPECT_EQ(a.durum["view"], "clan");
    const json klan = a.durum["player_clans"]["clan"];
    EXPECT_EQ(klan["name"], "Kurtlar");
    EXPECT_EQ(klan["leader"], a.kimlik);
    EXPECT_EQ(UzakOyuncu::hata(b.komut("clan_create", {"Kurtlar"})), "clan_name_taken");
    // The length counts code points: 31 letters are too many, 30 two-byte letters fit.
    EXPECT_EQ(UzakOyuncu::hata(e.komut("clan_create", {std::string(31, 'x')})), "invalid_clan_name");
    std::string uzun;
    // The result is 60 bytes but 30 code points, so a limit counted in bytes would wrongly refuse
    // it.
    for (int i = 0; i < 30; ++i)
        uzun += "ş";
    ASSERT_TRUE(e.komut("clan_create", {uzun})["ok"].get<bool>());

    b.yukle();
    // Two clans exist by now, one ork and one elf, yet b sees only the ork one.
    ASSERT_EQ(b.durum["player_clans"]["directory"].size(), 1u);
    const json kimlik = b.durum["player_clans"]["directory"][0]["id"];
    // Another race's clans are not listed.
    EXPECT_EQ(e.yukle()["player_clans"]["directory"].size(), 1u);
    EXPECT_EQ(e.durum["player_clans"]["directory"][0]["name"], uzun);
    // e gives up its own clan first, so it applies as a clanless player and the refusal is about
    // race.
    ASSERT_TRUE(e.komut("clan_leave")["ok"].get<bool>());
    EXPECT_EQ(UzakOyuncu::hata(e.komut("clan_apply", {kimlik})), "clan_race_mismatch");

    ASSERT_TRUE(b.komut("clan_apply", {kimlik})["ok"].get<bool>());
    EXPECT_EQ(b.durum["player_clans"]["applications"], json({kimlik}));
    ASSERT_TRUE(b.komut("clan_cancel_application", {kimlik})["ok"].get<bool>());
    EXPECT_EQ(UzakOyuncu::hata(b.komut("clan_cancel_application", {kimlik})), "clan_application_missing");
    ASSERT_TRUE(b.komut("clan_apply", {kimlik})["ok"].get<bool>());

    EXPECT_EQ(a.yukle()["player_clans"]["clan"]["requests"], json({b.kimlik}));
    // b has only applied and belongs to no clan yet, hence `clan_required`. Once it is a plain
    // member, the kick below is refused with `clan_leader_required` instead.
    EXPECT_EQ(UzakOyuncu::hata(b.komut("clan_review", {b.kimlik, true})), "clan_required");
    ASSERT_TRUE(a.komut("clan_review", {b.kimlik, true})["ok"].get<bool>());
    EXPECT_EQ(a.durum["player_clans"]["clan"]["members"], json({a.kimlik, b.kimlik}));
    // Acceptance also clears the application on the applicant's side.
    EXPECT_TRUE(b.yukle()["player_clans"]["applications"].empty());

    // A leader cannot walk out while others remain; after the handover below, the same command
    // succeeds.
    EXPECT_EQ(UzakOyuncu::hata(a.komut("clan_leave")), "clan_transfer_required");
    EXPECT_EQ(UzakOyuncu::hata(b.komut("clan_kick", {a.kimlik})), "clan_leader_required");
    ASSERT_TRUE(a.komut("clan_transfer_leadership", {b.kimlik})["ok"].get<bool>());
    ASSERT_TRUE(a.komut("clan_leave")["ok"].get<bool>());
    EXPECT_TRUE(a.durum["player_clans"]["clan"].empty());
    b.yukle();
    EXPECT_EQ(b.durum["player_clans"]["clan"]["leader"], b.kimlik);
    // b leads the clan now but is alone in it, so no handover is asked for.
    ASSERT_TRUE(b.komut("clan_leave")["ok"].get<bool>());
    // The last member's leaving deletes the clan.
    EXPECT_TRUE(b.durum["player_clans"]["directory"].empty());
}

} // namespace
} // namespace cevrimici_test
