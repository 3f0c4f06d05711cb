"""The content check's ear for the game's one Spanish, Spain's: its words, its perfect for what has just happened, and
names with one capital."""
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


def faults_of(texts):
    """The faults that the check finds in these Spanish terms, by term."""
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        for language in ("en", "es"):
            (root / "content" / "texts" / language).mkdir(parents=True)
        rows = "".join(f"{term}\t{text}\n" for term, text in texts.items())
        (root / "content" / "texts" / "es" / "words.tsv").write_text(rows, encoding="utf-8")
        (root / "content" / "texts" / "en" / "words.tsv").write_text("", encoding="utf-8")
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


if __name__ == "__main__":
    unittest.main()
