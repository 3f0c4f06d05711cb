"""The content check's ear for the game's one Spanish, Spain's: its words, its perfect for what has just happened, and
names with one capital; and for lines in either language that read as nobody talks."""
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "content"))
from checks import wording


class Content:
    def __init__(self, root):
        self.root = root


def faults_of(texts, language="es"):
    """The faults that the check finds in these terms of one language, by term."""
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        for code in ("en", "es"):
            (root / "content" / "texts" / code).mkdir(parents=True)
            rows = "".join(f"{term}\t{text}\n" for term, text in texts.items()) if code == language else ""
            (root / "content" / "texts" / code / "words.tsv").write_text(rows, encoding="utf-8")
        found = {}
        for fault in wording.faults(Content(root)):
            found.setdefault(fault.split()[1], []).append(fault)
        return found


class SpainsSpanishTest(unittest.TestCase):
    def test_the_americas_words_and_forms_are_found_and_spains_pass(self):
        found = faults_of({
            "A_Computer": "Esta computadora no pudo abrir la página.",
            "A_Hold": "Mantenlo presionado para poner una decoración aquí.",
            "A_Bank": "Alcancía de lata",
            "A_Bucket": "Balde abollado",
            "A_Potatoes": "Saco de papas",
            "A_TownHall": "Pomfrey, desde la alcaldía",
            "A_Ustedes": "Esta noche llueve, guarden las herramientas.",
            "A_Declare": "Yo los declaro... no, seré breve.",
            "S_Computer": "Este ordenador no ha podido abrir la página.",
            "S_Hold": "Mantenlo pulsado para poner una decoración aquí.",
            "S_Bank": "Hucha de lata",
            "S_Vosotros": "Esta noche llueve, guardad las herramientas.",
            "S_Pope": "El papá de Pip tiene una barca.",
            "S_Station": "La estación de tren queda lejos.",
        })
        self.assertEqual(sorted(term for term in found if term.startswith("A_")),
                         ["A_Bank", "A_Bucket", "A_Computer", "A_Declare", "A_Hold", "A_Potatoes", "A_TownHall",
                          "A_Ustedes"])
        self.assertEqual([term for term in found if term.startswith("S_")], [])

    def test_what_has_just_happened_is_told_in_the_perfect(self):
        found = faults_of({
            "P_LevelUp": "¡Lo lograste! Sube de nivel para recibir tus regalos.",
            "P_Star": "¿Ves esa estrella de arriba? Tócala. Te la ganaste.",
            "P_Opened": "Ya abriste este regalo. ¡Que lo disfrutes!",
            "P_Left": "Saliste hace poco de este gremio: espera un poco.",
            "K_LevelUp": "¡Lo has logrado! Sube de nivel para recibir tus regalos.",
            "K_Insists": "Insiste en que no se ha movido desde ayer.",
            "K_LongAgo": "Debió llegar con una tarea que terminaste hace tiempo.",
            "K_Present": "¿Cambias de idea? Toca «Deshacer».",
            "Dialogue/DialogueTalk_1714000_2": "Esa eres tú. Viniste el verano que cumpliste cuatro.",
        })
        self.assertEqual(sorted(found), ["P_Left", "P_LevelUp", "P_Opened", "P_Star"])

    def test_a_name_takes_one_capital_but_for_its_own_proper_words(self):
        found = faults_of({
            "T_Gate": "La Vieja Verja",
            "T_Island": "Restaura la Isla del Faro.",
            "T_Pass": "Reglas del Pase del jardín",
            "T_Tone": "El tono se llama Lago a Mediodía.",
            "N_Gate": "La vieja verja",
            "N_Square": "Restaura la plaza de la Fuente.",
            "N_Fair": "¡He decidido recuperar la Feria de las Flores!",
            "N_Easter": "Pase de Pascua",
            "N_Mayor": "Alcalde Pomfrey",
            "N_Guild": "El Viejo Molino",
            "N_Doctor": "Pregúntale a Iris Okoro.",
        })
        self.assertEqual(sorted(found), ["T_Gate", "T_Island", "T_Pass", "T_Tone"])


class AsPeopleTalkTest(unittest.TestCase):
    def test_english_says_its_and_thats_where_a_person_would(self):
        found = faults_of({
            "U_Yours": "Finders keepers. It is all yours!",
            "U_Locked": "It is locked tight, but something rattles inside.",
            "U_Normal": "It coughs first. That is normal.",
            "U_So": "So it is true: time flies. Tap to skip time.",
            "U_Says": "Keep the useful junk. Hob says that is all of it.",
            "C_Yours": "Finders keepers. It's all yours!",
            "C_AsItIs": "You've painted it just as it is.",
            "C_Behind": "The plot behind it is yours, any time you want to grow something.",
            "C_Card": 'One more card. "It is perfect. But I left a lamp unlit."',
            "C_Answer": "Yes, it is.",
            "C_Inside": "Your chest is open. Come and see what is inside!",
        }, "en")
        self.assertEqual(sorted(found), ["U_Locked", "U_Normal", "U_Says", "U_So", "U_Yours"])

    def test_spanish_names_its_subject_in_place_and_says_things_as_spain_does(self):
        found = faults_of({
            "D_PostBox": "Está muy húmedo, ese buzón.",
            "D_Garden": "¡Es precioso, este jardín!",
            "L_Hand": "¿Quién necesita una mano? Hoy tengo tiempo.",
            "L_Good": "Como el lago a las seis. Oh, eso es bueno. Me lo apunto.",
            "L_Closer": "Cada verja que arreglas acerca el pueblo a como brillaba antes.",
            "L_Home": "Nada dice hogar como unos calcetines al viento.",
            "L_Run": "Las malas hierbas han tenido una buena racha.",
            "L_Pressure": "Todo el pueblo mirando. Ninguna presión.",
            "N_PostBox": "Es que en ese buzón no se seca nada.",
            "N_Beach": "Firme como el día en que se hizo. Y ahora, esa playa.",
            "N_Last": "El de abajo, el último.",
            "N_Hand": "¿Alguien necesita que le eche una mano?",
            "N_AsIf": "Lo mira a como si fuera nuevo.",
            "N_Streak": "Llevas una buena racha de pedidos.",
            "N_Pressure": "Sin presión, ¿eh?",
        })
        self.assertEqual(sorted(found), ["D_Garden", "D_PostBox", "L_Closer", "L_Good", "L_Hand", "L_Home",
                                         "L_Pressure", "L_Run"])

    def test_a_tip_says_where_things_come_from_in_a_sentence(self):
        cases = [
            ("en", "Where to get “{0}”: from the “{1}”. Tap the item above for more.", True),
            ("en", "You can get “{0}” from the “{1}”. Tap the item above for more.", False),
            ("en", "Finish “{0}” first: the next task needs it.", False),
            ("es", "Dónde conseguir «{0}»: de «{1}».", True),
            ("es", "Para conseguir «{0}», usa «{1}».", False),
        ]
        for language, text, faulty in cases:
            with self.subTest(language=language, text=text):
                self.assertEqual(bool(faults_of({"Tip_Source": text}, language)), faulty)

    def test_a_name_of_two_words_keeps_to_one_line(self):
        found = faults_of({
            "B_Spaced": "Just like the little painting from the post box! What's next?",
            "B_Task": "Stand up the Post box",
            "K_Joined": "Just like the little painting from the post\u00a0box! What's next?",
            "K_Apart": "Post it, then box it up.",
        }, "en")
        self.assertEqual(sorted(found), ["B_Spaced", "B_Task"])


if __name__ == "__main__":
    unittest.main()
