import { umwerten } from 'morvalen';

console.log(umwerten('B.2', 'HRC', 'HV', 45).text);
