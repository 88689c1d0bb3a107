#!/usr/bin/env python3
"""Checks the commune file generator on a small communes JSON fixture."""

import json
import os
import struct
import subprocess
import sys
import tempfile
import unittest

GENERATE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "generate")

FIXTURE = [
    {"code": "2A004", "nom": "Ajaccio", "type": "commune-actuelle"},
    {"code": "01053", "nom": "Bourg-en-Bresse", "type": "commune-actuelle"},
    {"code": "01004", "nom": "Ambérieu-en-Bugey", "type": "commune-actuelle"},
    {"code": "01015", "nom": "Arbignieu", "type": "commune-deleguee"},
    {"code": "97101", "nom": "Les Abymes", "type": "commune-actuelle"},
    {"code": "75101", "nom": "Paris 1er Arrondissement", "type": "arrondissement-municipal"},
    {"code": "59183", "nom": "Cœuvres-et-Valsery de la très longue commune", "type": "commune-actuelle"},
]


class GenerateTest(unittest.TestCase):
    def test_slots_of_the_current_communes_in_code_order(self):
        with tempfile.TemporaryDirectory() as folder:
            source = os.path.join(folder, "communes.json")
            with open(source, "w", encoding="utf-8") as out:
                json.dump(FIXTURE, out)
            output = os.path.join(folder, "program", "K7InseeCom.fic")
            subprocess.run([sys.executable, GENERATE, output, "--json", source], check=True,
                           stdout=subprocess.DEVNULL)
            with open(output, "rb") as data:
                content = data.read()
        self.assertEqual(len(content), 5 * 44)
        slots = [struct.unpack("<hh40s", content[i:i + 44]) for i in range(0, len(content), 44)]
        self.assertEqual([(d, c) for d, c, _ in slots], [(1, 4), (1, 53), (20, 4), (59, 183), (97, 101)])
        self.assertEqual(slots[0][2], b"AMBERIEU-EN-BUGEY".ljust(40))
        self.assertEqual(slots[1][2], b"BOURG-EN-BRESSE".ljust(40))
        self.assertEqual(slots[3][2], b"COEUVRES-ET-VALSERY DE LA TRES LONGUE CO")


if __name__ == "__main__":
    unittest.main()
