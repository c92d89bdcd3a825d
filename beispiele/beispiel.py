import morvalen

print(morvalen.umwerten("B.2", "HRC", "HV", 45).text)
