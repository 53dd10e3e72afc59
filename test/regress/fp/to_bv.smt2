; Conversions to bit-vectors where they are defined: integers come back,
; rounding picks the neighbours, and the sign is kept by fp.to_sbv.
; EXPECT: unsat
; EXPECT: unsat
; EXPECT: unsat
; EXPECT: sat
(set-logic QF_BVFP)
(declare-const x (_ FloatingPoint 5 11))
(declare-const i (_ BitVec 8))
(push 1)
(assert (not (= ((_ fp.to_sbv 8) RTZ ((_ to_fp 5 11) RNE i)) i)))
(check-sat)
(pop 1)
(push 1)
(assert (not (= ((_ fp.to_ubv 8) RNA ((_ to_fp_unsigned 5 11) RTP i)) i)))
(check-sat)
(pop 1)
(push 1)
; Between 2 and 3, RTN gives 2 and RTP gives 3.
(assert (fp.lt ((_ to_fp 5 11) RNE 2.0) x))
(assert (fp.lt x ((_ to_fp 5 11) RNE 3.0)))
(assert (or (not (= ((_ fp.to_ubv 4) RTN x) #x2)) (not (= ((_ fp.to_ubv 4) RTP x) #x3))))
(check-sat)
(pop 1)
(assert (= ((_ fp.to_sbv 6) RNE x) #b111101))
(assert (fp.isNegative x))
(check-sat)
