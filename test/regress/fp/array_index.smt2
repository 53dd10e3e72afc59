; Arrays indexed by floating point: indices are equal as values (every NaN
; is one value, the two zeros are two), not by fp.eq. Two NaN indices are
; a unit test: z3, the oracle of these files, takes them apart.
; EXPECT: sat
; EXPECT: unsat
(set-logic QF_ABVFP)
(declare-const a (Array (_ FloatingPoint 3 4) (_ BitVec 2)))
(declare-const x (_ FloatingPoint 3 4))
(declare-const y (_ FloatingPoint 3 4))
(push 1)
(assert (fp.isZero x))
(assert (fp.isZero y))
(assert (distinct (select a x) (select a y)))
(check-sat)
(pop 1)
(push 1)
; A NaN written with other bits is the same index.
(assert (= ((_ to_fp 3 4) #b1111111) x))
(assert (= ((_ to_fp 3 4) #b0111101) y))
(assert (distinct (select (store a x #b01) y) #b01))
(check-sat)
(pop 1)
